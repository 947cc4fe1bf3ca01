#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// Exercise 9 without its window: the sentence cut into words (hyphenated words stay
// whole), how many of its first words make the subject, where each word goes on the
// window's lines, and the judging of the words the pupil selected.
namespace PhraseExercice9 {
// The sentence: subject, verb and complement, each followed by one space.
QString phrase(const QString& sujet, const QString& reponseAttendue, const QString& complement);

// The words of a sentence cut at every space; hyphens do not cut, and doubled spaces give
// no empty word.
QStringList mots(const QString& phrase);

// 1 + the number of spaces in the subject before its last character.
int nombreMotsSujet(const QString& sujet);

// Top-left corners (twips) of words of these widths (twips): the first at 820 on the
// line at 1245, each next one 80 further; a word that would end within 100 of the
// window's right edge starts a new line 400 lower, at 80. When the words are given, an
// elided one ("J'", "s'", "qu'") stands against the next, and goes to the new line with it.
QList<QPoint> disposition(const QList<int>& largeurs, int largeurFenetre,
                          const QStringList& mots = {});

// The selected words in order, each preceded by a space, none after an elided word
// (" J'eus").
QString reponse(const QStringList& selectionnes);

// Right when the selected words, outer spaces removed, are exactly the subject (letter
// case included).
bool estJuste(const QString& reponse, const QString& sujet);
// Right when the words selected (numbered from 1) are the subject's own, the first ones of
// the sentence: the same text further on ("Il faut que nous nous levions": the pronoun
// "nous") is not the subject.
bool sujetColorie(const QList<int>& selectionnes, int nombreMotsSujet);
} // namespace PhraseExercice9
