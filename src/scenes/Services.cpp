/*
 * Puts the advertising, mediation, analytics and social managers on named children of one root,
 * one component to a child, while the notifications manager gets a separate root and so does not
 * share the first one's fate.
 */
#include "scenes/Services.h"

#include "ads/mediation/MaxSDKManager.h"
#include "game/services/TarquenAdsManager.h"
#include "services/analytics/SDKManagers.h"
#include "services/notifications/PushNotificationsManager.h"

namespace Tarquen {

void BuildServices() {
    SceneObject& services = SceneObject::Create("Services");
    services.CreateChild("Ads").AddComponent<TarquenAdsManager>();
    services.CreateChild("AdMediation").AddComponent<MaxSDKManager>();
    services.CreateChild("Analytics").AddComponent<GAManager>();
    services.CreateChild("SocialEvents").AddComponent<FBManager>();

    // A root of its own, because it outlives the scene.
    SceneObject::Create("Notifications").AddComponent<PushNotificationsManager>();
}

} // namespace Tarquen
