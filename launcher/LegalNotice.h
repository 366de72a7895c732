#pragma once
// The launcher's legal notice: the shared notice window with the notice of
// the user's language (the section "ln_" + language of the launcher's
// language file), its switch "ShowLegal" in the suite settings file, which
// the launcher writes back when it closes.
class MDIForm1;

void ShowLegalNotice(MDIForm1& main);
