#!/usr/bin/env python3
"""Synthesises every sound of Tempolino into assets/sons/.

Plain 16-bit signed PCM, mono, 22050 Hz: the only WAV form Qt's sound-effect player is sure
to decode. Every sound is short, starts and ends with a fade (no click), and is scaled so its
loudest sample sits at -6 dBFS: pleasant at normal volume, never clipped. The noise comes from
a seeded generator, so running this again writes the very same files.

Run:  python3 tools/generer_sons.py
"""

import math
import os
import random
import struct
import wave

DOSSIER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "sons")
TAUX = 22050
CRETE = 0.5  # -6 dBFS
hasard = random.Random(2000)


def silence(duree):
    return [0.0] * int(duree * TAUX)


def mixer(fond, son, debut, gain=1.0):
    """Adds son into fond from time debut (seconds), growing fond when needed."""
    i0 = int(debut * TAUX)
    if len(fond) < i0 + len(son):
        fond.extend([0.0] * (i0 + len(son) - len(fond)))
    for i, v in enumerate(son):
        fond[i0 + i] += v * gain
    return fond


def fondu(son, entree=0.005, sortie=0.03):
    n = len(son)
    ne, ns = max(1, int(entree * TAUX)), max(1, int(sortie * TAUX))
    for i in range(min(ne, n)):
        son[i] *= i / ne
    for i in range(min(ns, n)):
        son[n - 1 - i] *= i / ns
    return son


def normaliser(son, crete=CRETE):
    m = max(abs(v) for v in son) or 1.0
    return [v * crete / m for v in son]


def ecrire(nom, son, crete=CRETE):
    son = normaliser(fondu(list(son)), crete)
    with wave.open(os.path.join(DOSSIER, nom), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(TAUX)
        w.writeframes(b"".join(struct.pack("<h", int(round(v * 32767))) for v in son))


def passe_bas(son, coupure):
    """One-pole low-pass filter."""
    a = 1 - math.exp(-2 * math.pi * coupure / TAUX)
    y = 0.0
    sortie = []
    for v in son:
        y += a * (v - y)
        sortie.append(y)
    return sortie


def passe_bande(son, centre, q):
    """Band-pass biquad (constant peak gain)."""
    w0 = 2 * math.pi * centre / TAUX
    alpha = math.sin(w0) / (2 * q)
    b0, b2 = alpha, -alpha
    a0, a1, a2 = 1 + alpha, -2 * math.cos(w0), 1 - alpha
    x1 = x2 = y1 = y2 = 0.0
    sortie = []
    for x in son:
        y = (b0 * x + b2 * x2 - a1 * y1 - a2 * y2) / a0
        x2, x1 = x1, x
        y2, y1 = y1, y
        sortie.append(y)
    return sortie


def cloche(frequence, duree, amortissement=4.0, partiels=((1, 1.0), (2.76, 0.35), (5.4, 0.12))):
    """A small bell: a few inharmonic partials, the high ones dying first."""
    n = int(duree * TAUX)
    son = []
    for i in range(n):
        t = i / TAUX
        v = 0.0
        for rapport, gain in partiels:
            v += gain * math.sin(2 * math.pi * frequence * rapport * t) * math.exp(
                -amortissement * rapport * t)
        son.append(v * min(1.0, t / 0.002))
    return fondu(son, 0.002, 0.02)


def note_douce(frequence, duree, attaque=0.02, relache=0.08, harmonique=0.25):
    n = int(duree * TAUX)
    son = []
    for i in range(n):
        t = i / TAUX
        env = min(1.0, t / attaque) * min(1.0, (duree - t) / relache)
        v = math.sin(2 * math.pi * frequence * t) + harmonique * math.sin(4 * math.pi * frequence * t)
        son.append(v * max(0.0, env))
    return son


def glissando(f0, f1, duree, forme=lambda p: p, vibrato=(0.0, 0.0), onde=math.sin):
    """A tone whose pitch goes from f0 to f1 (along forme), with an optional vibrato."""
    n = int(duree * TAUX)
    phase = 0.0
    son = []
    for i in range(n):
        p = i / n
        t = i / TAUX
        fr = f0 + (f1 - f0) * forme(p)
        fr *= 1 + vibrato[1] * math.sin(2 * math.pi * vibrato[0] * t)
        phase += 2 * math.pi * fr / TAUX
        son.append(onde(phase))
    return son


def scie(phase):
    """Band-limited enough saw made of a few harmonics (no harsh aliasing at these pitches)."""
    return sum(math.sin(k * phase) / k for k in range(1, 9))


# ---------------------------------------------------------------- the sounds

def reelwin():
    """Start: a bright rising arpeggio ending on a chord."""
    son = silence(1.3)
    notes = [523.25, 659.25, 783.99, 1046.5]
    for i, fr in enumerate(notes):
        mixer(son, cloche(fr, 0.6, 3.0, ((1, 1.0), (2, 0.3), (3, 0.1))), 0.11 * i, 0.8)
    for fr in (523.25, 659.25, 783.99, 1046.5):
        mixer(son, cloche(fr, 0.85, 2.2, ((1, 1.0), (2, 0.25), (4, 0.05))), 0.5, 0.45)
    mixer(son, cloche(2093.0, 0.7, 3.0), 0.5, 0.25)
    return son[: int(1.3 * TAUX)]


def de():
    """The die rattling: wooden knocks that slow down like the rolling pictures."""
    son = silence(1.85)
    t = 0.0
    pas = 0.035
    while t < 1.65:
        fr = hasard.uniform(1300, 2600)
        n = int(0.04 * TAUX)
        coup = []
        for i in range(n):
            u = i / TAUX
            v = math.sin(2 * math.pi * fr * u) * 0.6 + hasard.uniform(-1, 1) * 0.5
            coup.append(v * math.exp(-90 * u))
        mixer(son, passe_bande(coup, fr, 2.5), t, hasard.uniform(0.6, 1.0))
        t += pas * hasard.uniform(0.8, 1.25)
        pas *= 1.12
    return passe_bas(son, 6000)


def pp():
    """An exercise opens: a soft pop followed by a light chime."""
    son = silence(0.6)
    pop = glissando(900, 250, 0.07, forme=lambda p: math.sqrt(p))
    pop = fondu([v * math.exp(-30 * i / TAUX) for i, v in enumerate(pop)], 0.003, 0.02)
    mixer(son, pop, 0.0, 0.9)
    mixer(son, cloche(1318.5, 0.5, 5.0), 0.05, 0.5)
    mixer(son, cloche(1975.5, 0.45, 6.0), 0.09, 0.3)
    return son


def boing():
    """Player 1's hop: a springy boing."""
    duree = 0.32
    son = glissando(180, 420, duree, forme=lambda p: math.sin(p * math.pi * 0.8),
                    vibrato=(16.0, 0.12))
    son = [v * math.exp(-7 * i / TAUX) for i, v in enumerate(son)]
    harmonique = glissando(360, 840, duree, forme=lambda p: math.sin(p * math.pi * 0.8),
                           vibrato=(16.0, 0.12))
    return [a + 0.2 * b * math.exp(-12 * i / TAUX) for i, (a, b) in enumerate(zip(son, harmonique))]


def croa(f0, f1, duree):
    """One croak: a buzzy voice pulsing like a frog's throat, through a throat formant."""
    brut = glissando(f0, f1, duree, onde=scie)
    n = len(brut)
    pulse = [v * (0.55 + 0.45 * math.sin(2 * math.pi * 38 * i / TAUX)) *
             math.sin(math.pi * i / n) for i, v in enumerate(brut)]
    return [0.6 * a + b for a, b in zip(passe_bande(pulse, 700, 1.6), passe_bas(pulse, 1200))]


def frog():
    """Player 2's hop: a cheerful two-part croak, "rib-bit"."""
    son = silence(0.4)
    mixer(son, croa(150, 170, 0.13), 0.0)
    mixer(son, croa(200, 260, 0.17), 0.18)
    return son


def belltree():
    """A jump square: a bell tree, bells rising one after the other."""
    son = silence(1.8)
    nombre = 20
    for k in range(nombre):
        fr = 880 * 2 ** (k * 2.0 / nombre)  # two octaves upwards
        debut = 0.055 * k * (1 - 0.15 * k / nombre)
        mixer(son, cloche(fr, 0.7, 3.5), debut, 0.5 + 0.02 * k)
    return son[: int(1.8 * TAUX)]


def chute():
    """A fall square: a whistle sliding down, then a soft bump."""
    son = silence(1.5)
    sifflet = glissando(1700, 260, 1.25, forme=lambda p: 1 - (1 - p) ** 1.6, vibrato=(6.0, 0.02))
    n = len(sifflet)
    sifflet = fondu([v * min(1.0, i / (0.05 * TAUX)) * (0.6 + 0.4 * (1 - i / n))
                     for i, v in enumerate(sifflet)], 0.05, 0.08)
    mixer(son, sifflet, 0.0, 0.9)
    bosse = glissando(120, 55, 0.2)
    bosse = fondu([v * math.exp(-18 * i / TAUX) for i, v in enumerate(bosse)], 0.004, 0.03)
    mixer(son, bosse, 1.22, 0.8)
    return son


def ahoo():
    """Coming out of the hole: a short rising "wa-hoo"."""
    duree = 0.62
    voix = glissando(230, 470, duree, forme=lambda p: min(1.0, p * 1.6) ** 1.4,
                     vibrato=(5.5, 0.015), onde=scie)
    n = len(voix)
    # The vowel opens from "ou" to "a" then back to "ou": a formant sweeping up and down.
    sortie = []
    y1 = y2 = 0.0
    for i, v in enumerate(voix):
        p = i / n
        formant = 500 + 700 * math.sin(math.pi * min(1.0, p * 1.3))
        a = 1 - math.exp(-2 * math.pi * formant / TAUX)
        y1 += a * (v - y1)  # two poles, so the "ou" is really muffled
        y2 += a * (y1 - y2)
        sortie.append(y2)
    return [v * math.sin(math.pi * min(1.0, i / n)) ** 0.5 for i, v in enumerate(sortie)]


def clapping():
    """Victory: a small crowd clapping, about three seconds."""
    duree = 3.0
    son = silence(duree)
    for _ in range(9):  # nine pairs of hands, each with its own pace
        rythme = hasard.uniform(0.17, 0.26)
        centre = hasard.uniform(900, 1900)
        t = hasard.uniform(0, 0.15)
        while t < duree - 0.1:
            n = int(0.03 * TAUX)
            bruit = [hasard.uniform(-1, 1) * math.exp(-140 * i / TAUX) for i in range(n)]
            mixer(son, passe_bande(bruit, centre * hasard.uniform(0.85, 1.15), 1.4), t,
                  hasard.uniform(0.5, 1.0))
            t += rythme * hasard.uniform(0.85, 1.15)
    n = len(son)
    return [v * min(1.0, i / (0.15 * TAUX)) * min(1.0, (n - i) / (0.9 * TAUX))
            for i, v in enumerate(son)]


def w():
    """A wrong answer: a gentle low "oh-oh", two soft notes falling a minor third."""
    son = silence(0.62)
    mixer(son, note_douce(329.6, 0.24, 0.03, 0.1, 0.3), 0.0)
    mixer(son, note_douce(277.2, 0.32, 0.03, 0.16, 0.3), 0.28)
    return passe_bas(son, 1800)


# Name, maker and peak. Long pure tones sound louder than clicks and noise at the same peak,
# so the whistle and the "oh-oh" stay a few decibels lower: a wrong answer must not scold.
SONS = [
    ("ReelWin.wav", reelwin, CRETE),
    ("de.wav", de, CRETE),
    ("pp.wav", pp, CRETE),
    ("boing.wav", boing, 0.42),
    ("frog.wav", frog, CRETE),
    ("Belltree.wav", belltree, CRETE),
    ("chute.wav", chute, 0.4),
    ("ahoo.wav", ahoo, 0.42),
    ("Clapping.wav", clapping, CRETE),
    ("w.wav", w, 0.35),
]


def main():
    os.makedirs(DOSSIER, exist_ok=True)
    for nom, fabrique, crete in SONS:
        ecrire(nom, fabrique(), crete)
    print("%d sons écrits dans %s" % (len(SONS), os.path.normpath(DOSSIER)))


if __name__ == "__main__":
    main()
