#pragma once

namespace Tarquen::Screens {

/// Registers the templates "MessageWindow", "YesNoWindow" and "InfoNotification".
void RegisterMessageTemplates();

} // namespace Tarquen::Screens
