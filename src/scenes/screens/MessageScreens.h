#pragma once

namespace Tarquen::Screens {

/// Registers the templates "MessageWindow" and "YesNoWindow".
void RegisterMessageTemplates();

} // namespace Tarquen::Screens
