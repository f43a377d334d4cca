/*
 * Builds the layout pieces that several windows share: a centred strip, an ad button with a
 * waiting state, and a headline ribbon. Each function adds its objects under the parent it is
 * given and returns a node for the caller to go on with. The ad button also ties its view to the
 * parts that the view works with.
 */
#include "scenes/screens/Screens.h"

#include "game/services/TarquenWatchAdButtonView.h"
#include "ui/layout/NotchRects.h"
#include "ui/widgets/InternetProgressView.h"

namespace Tarquen::Screens {

using namespace Kit::Anchor;

Kit::Node<> Stage(SceneObject& parent) {
    constexpr float HalfWidth = 270;
    const auto safeArea = Kit::Group(parent, "SafeArea").With<SafeRect>();
    // The strip hangs from the centre line, so the negative insets widen it by 270 on either side,
    // 540 in all.
    return Kit::Group(safeArea, "Stage").Span(Bottom, Top, {.left = -HalfWidth, .right = -HalfWidth});
}

Kit::Node<TarquenWatchAdButtonView> AdButton(SceneObject& parent, const std::string& name,
                                             std::string label) {
    const Kit::ButtonLook look{
        .label = std::move(label), .icon = "icon-video", .swatch = Palette::Gold, .size = {320, 86}};
    const auto button = Kit::Button(parent, name, look);
    const auto view = button.With<TarquenWatchAdButtonView>();
    view->button = button;
    view->nameInAnalytics = name;

    SceneObject& content = Kit::ContentOf(button);
    // Taken before "Waiting" exists, because that group is then moved to index 0 and would be the
    // front child itself.
    view->availableParent = content.children().front();
    const auto waiting = Kit::Group(content, "Waiting").Size(40, 40);
    waiting.object().SetSiblingIndex(0);
    view->adLoadingParent = waiting;

    const auto ring = Kit::Icon(waiting, "Spinner", "ring", 34);
    ring->SetImageType(Image::Type::FilledRadially);
    // Three quarters of a ring leave a gap, without which its turning could not be seen.
    ring->SetFillAmount(0.75f);
    const auto spinner = ring.With<InternetProgressView>();
    spinner->pic = ring;
    spinner->speed1 = -300;
    spinner->speed2 = 0;
    return view;
}

Kit::Node<Text> Headline(SceneObject& stage) {
    const auto banner = Kit::Group(stage, "Banner").Size(0, 0).AtPercent(50, 17.5f);
    Kit::PopsIn(banner, 0.3f);
    return Kit::Ribbon(banner, "Headline", 524, 47);
}

} // namespace Tarquen::Screens
