#pragma once

// Everything the pupil sees is French, including what Qt itself draws: the context menu of
// a text box ("Annuler", "Copier", "Coller"…), the standard buttons. This loads Qt's own
// French translations and makes French the default locale (dates, numbers).
// False when the translations are not installed (the texts of Qt then stay in English).
bool installerFrancais();
