#include "services/share/ShareManager.h"

#include "engine/ports/ShareSheet.h"
#include "services/share/ShareSettings.h"
#include "ui/widgets/InfoNotificationView.h"
#include "utils/scene/SafeSetters.h"

namespace VantorelTools {

void ShareManager::Share(const std::string& text, const std::string& title, OnResponse onResponse) {
    ShareRequest request{.text = text};
    if (!title.empty())
        request.title = request.subject = title;
    ports().shareSheet->Share(request, [onResponse](ShareResult result) {
        if (result == ShareResult::Copied)
            InfoNotificationView::Show("Copied to the clipboard");
        if (onResponse)
            onResponse(result != ShareResult::NotShared);
    });
}

void ShareManager::Share(const std::string& text, OnResponse onResponse) {
    Share(text, {}, std::move(onResponse));
}

Task<> ShareManager::ShowEmulation(std::string text, std::string title, OnResponse onResponse) {
    const bool shared = co_await ShareNativeWindow::Show(title, text);
    if (onResponse)
        onResponse(shared);
}

Task<bool> ShareNativeWindow::Show(const std::string& title, const std::string& text) {
    auto& window = Show<ShareNativeWindow>(TemplateName);
    Utils::SetTextSafe(window.title, title);
    Utils::SetTextSafe(window.text, text);
    return window.Answer();
}

void ShareButton::OnSharePressed() {
    ShareManager::Share(addGameLink ? text + "\n" + ShareSettings::gameLink() : text, title);
}

void ShareButton::Awake() {
    object().RequireComponent<Button>().onClick().Subscribe(*this, &ShareButton::OnSharePressed);
}

} // namespace VantorelTools
