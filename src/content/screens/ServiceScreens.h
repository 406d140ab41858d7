/// What the local stand-ins for the outside services show.
#pragma once

namespace vantrel::Screens {

/// Registers the templates of the advert's placeholder card and of the rate dialog, which are found by name.
void RegisterServiceScreens();

}  // namespace vantrel::Screens
