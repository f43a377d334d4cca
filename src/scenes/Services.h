#pragma once

namespace Tarquen {

/// The managers of advertisements, analytics and notifications.
void BuildServices();

} // namespace Tarquen
