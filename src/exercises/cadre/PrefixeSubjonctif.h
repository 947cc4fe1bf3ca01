#pragma once

#include <QString>

// The "que" put before the subject of a sentence in the subjunctive. The caller presets
// prefixeQue (" Que", "Que" or " Il faut que"), then asks for the prefix of its subject:
// before a capital vowel the preset loses its final e and takes an apostrophe and a
// space (" Qu' "); before anything else it becomes "Que ". sujetMajuscule tells whether
// the subject keeps its capital (a name: Michaël, Alizé, Sophie et moi) or loses it after
// the prefix (a common word: les enfants).
struct PrefixeSubjonctif {
    QString prefixeQue;
    int sujetMajuscule = 0;

    // Computes prefixeQue and sujetMajuscule for this subject; returns prefixeQue.
    QString prefixeSubjonctif(const QString& sujet);

    // The prefix followed by the subject as the sentence shows it.
    QString sujetPrecede(const QString& sujet) const;
};
