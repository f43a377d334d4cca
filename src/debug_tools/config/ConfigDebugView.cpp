/*
 * Builds a tab page for each balance configuration and keeps the pages in step with imports.
 * UpdateView destroys the pages and makes them anew, while an import just asks the existing
 * editors to show their values. AwakePlaying publishes the instance and subscribes before the
 * first build.
 */
#include "debug_tools/config/ConfigDebugView.h"

#include "core/balance/ConfigExportImport.h"
#include "debug_tools/panel/LanscapeDebugPanelView.h"
#include "ui/layout/FillParentRect.h"
#include "utils/scene/Hierarchy.h"

namespace VantorelTools {

namespace {
Static<Ref<ConfigDebugView>> published;
}

const Ref<ConfigDebugView>& ConfigDebugView::instance() {
    return *published;
}

void ConfigDebugView::AwakePlaying() {
    *published = this;
    ConfigExportImport::onImported().Subscribe(*this, &ConfigDebugView::UpdateConfigValuesView);
    UpdateView();
}

void ConfigDebugView::UpdateView() {
    Utils::DestroyChildren(*tabsParent);
    tabsView->Clear();
    // The editors went with the destroyed pages, so the references to them go too.
    _configEditors.clear();

    auto& configs = BalanceSettingsBase::instances();
    // configs refers to the shared list, so that list itself is reordered.
    Utils::SortBy(configs, [](const Ref<BalanceSettingsBase>& config) { return config->object().name(); });
    for (const Ref<BalanceSettingsBase>& config : configs) {
        ConfigEditorFromMonoBeh& page = Instantiate(*tabPrefab, tabsParent.get());
        FillParentRect::Fill(RectTransform::Of(page.object()));
        tabsView->AddTab(config->tabName(), page.object(), *tabButtonPrefab);
        page.SetConfig(config);
        _configEditors.emplace_back(page);
    }
    tabsView->SetShownTab(tabsView->startTabInd);
    LanscapeDebugPanelView::Init(object());
}

void ConfigDebugView::UpdateConfigValuesView() {
    for (const Ref<ConfigEditorFromMonoBeh>& editor : _configEditors)
        editor->Show();
}

} // namespace VantorelTools
