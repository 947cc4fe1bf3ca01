#pragma once

#include <QValidator>

// Keeps a name box to seven characters as a reader counts them: an emoji or a letter
// with a combining accent is one character, and a cut never leaves half of one (a
// length limit in UTF-16 units would). Typing past the end is refused; a longer text
// pasted in is cut. Invisible marks (NomJoueur::sansFormatage) never enter the box.
class ValidateurNom : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& texte, int& position) const override;
};
