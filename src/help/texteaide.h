#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QToolButton;
class QWidget;
class TexteRiche;
struct Contexte;

// Shows the help document docAide ("\1.doc", "about.doc"...) modally in a viewer of
// largeurAide x hauteurAide twips.
void afficherAide(Contexte& ctx, const QString& docAide, int largeurAide, int hauteurAide,
                  QWidget* parent = nullptr);

// The help viewer: one help document and its "Quitter" button. It lives only while shown.
class texteaide : public QDialog {
    Q_OBJECT
public:
    // The viewer's size and its button's place (twips) for a document area.
    struct MiseEnPage {
        int largeur;
        int hauteur;
        int boutonGauche;
        int boutonHaut;
    };
    static MiseEnPage miseEnPage(int largeurAide, int hauteurAide);

    texteaide(Contexte& ctx, const QString& docAide, int largeurAide, int hauteurAide,
              QWidget* parent = nullptr);

    TexteRiche* RichTextBox1 = nullptr;
    QPushButton* Command1 = nullptr;
    QToolButton* boutonLecture = nullptr; // the speaker: reads the document aloud

    // True when the document was found and read.
    bool documentCharge() const { return documentCharge_; }

protected:
    void showEvent(QShowEvent* e) override;

private:
    bool documentCharge_ = false;
};
