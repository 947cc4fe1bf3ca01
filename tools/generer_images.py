#!/usr/bin/env python3
"""Draws every picture of Tempolino as SVG into assets/images/.

All pictures share one look: a dark indigo outline of the same width, flat bright colours
with a soft gradient, round friendly shapes. Each viewBox is the size in pixels at which the
program shows the picture, so the outline looks the same everywhere. Letters are drawn as
strokes, not as text, so the pictures look the same whatever fonts the machine has.

Run:  python3 tools/generer_images.py   (from anywhere; writes next to this file's repo)
"""

import math
import os

DOSSIER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "images")

# One palette and one outline for every picture.
CONTOUR = "#2d2a4a"
TRAIT = 2.0
TRAIT_FIN = 1.5
BLANC = "#ffffff"
BLEU, BLEU_CLAIR = "#2f80ed", "#9cc9ff"
VERT, VERT_CLAIR = "#27ae60", "#9af0b4"
JAUNE, JAUNE_CLAIR = "#ffc93c", "#fff1a8"
ORANGE, ORANGE_FONCE = "#ff8c1a", "#d9600b"
ROUGE = "#ef476f"
ROSE = "#ff8fab"
VIOLET, VIOLET_CLAIR = "#8e5be8", "#d7c2ff"
PEAU, PEAU_FONCE = "#ffd8a8", "#f0b27a"
GRIS = "#b8bfd6"

JOUEURS = {"tb": (BLEU, BLEU_CLAIR), "tv": (VERT, VERT_CLAIR)}


def f(x):
    """Short number text: 12.0 -> 12, 3.14159 -> 3.14."""
    t = "%.2f" % x
    t = t.rstrip("0").rstrip(".")
    return "0" if t == "-0" else t


def document(largeur, hauteur, corps, defs=""):
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.1" '
        'width="%s" height="%s" viewBox="0 0 %s %s">\n'
        "%s%s</svg>\n"
        % (f(largeur), f(hauteur), f(largeur), f(hauteur),
           ("<defs>\n" + defs + "</defs>\n") if defs else "", corps)
    )


def degrade_radial(ident, clair, fonce, cx=0.35, cy=0.3, r=0.8):
    return (
        '<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">'
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
        "</radialGradient>\n" % (ident, f(cx), f(cy), f(r), f(cx), f(cy), clair, fonce)
    )


def degrade_vertical(ident, haut, bas):
    return (
        '<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/>'
        "</linearGradient>\n" % (ident, haut, bas)
    )


def contour(largeur=TRAIT):
    return 'stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
        CONTOUR, f(largeur))


def etoile(cx, cy, r_ext, r_int, branches=5, rotation=-90.0):
    points = []
    for i in range(branches * 2):
        r = r_ext if i % 2 == 0 else r_int
        a = math.radians(rotation + i * 180.0 / branches)
        points.append("%s,%s" % (f(cx + r * math.cos(a)), f(cy + r * math.sin(a))))
    return " ".join(points)


def etincelle(cx, cy, r, couleur=JAUNE):
    """A small four-branch sparkle."""
    return '<polygon points="%s" fill="%s" %s/>\n' % (
        etoile(cx, cy, r, r * 0.35, 4, -90), couleur, contour(1.0))


# ---------------------------------------------------------------- heads (pawns)

def tete_pion(ident, couleur, clair, cligne=False, bouche_ouverte=False):
    """A round head centred on (0, 0), radius 13, to be placed with a transform."""
    defs = degrade_radial(ident, clair, couleur)
    c = []
    # The little curl on top makes the pawn a character rather than a ball.
    c.append('<path d="M -1 -12 C -2 -17 3 -19 4 -15.5 C 4.6 -13.6 2.4 -13 1.6 -14.4" '
             'fill="none" %s/>' % contour(TRAIT_FIN))
    c.append('<circle cx="0" cy="0" r="13" fill="url(#%s)" %s/>' % (ident, contour()))
    c.append('<ellipse cx="-5" cy="-7.5" rx="4" ry="2.2" fill="%s" opacity="0.55" '
             'transform="rotate(-30 -5 -7.5)"/>' % BLANC)
    if cligne:
        for x in (-4.6, 4.6):
            c.append('<path d="M %s -1.5 Q %s 1.2 %s -1.5" fill="none" %s/>'
                     % (f(x - 2.8), f(x), f(x + 2.8), contour(TRAIT_FIN)))
    else:
        for x in (-4.6, 4.6):
            c.append('<ellipse cx="%s" cy="-2" rx="3" ry="3.6" fill="%s" %s/>'
                     % (f(x), BLANC, contour(1.0)))
            c.append('<circle cx="%s" cy="-1.6" r="1.7" fill="%s"/>' % (f(x + 0.4), CONTOUR))
            c.append('<circle cx="%s" cy="-2.3" r="0.6" fill="%s"/>' % (f(x + 0.9), BLANC))
    for x in (-8.2, 8.2):
        c.append('<ellipse cx="%s" cy="3.2" rx="2.2" ry="1.4" fill="%s" opacity="0.7"/>'
                 % (f(x), ROSE))
    if bouche_ouverte:
        c.append('<path d="M -4 3.6 Q 0 10.5 4 3.6 Z" fill="%s" %s/>' % (ROUGE, contour(1.2)))
    else:
        c.append('<path d="M -4.2 4 Q 0 8.6 4.2 4" fill="none" %s/>' % contour(TRAIT_FIN))
    return defs, "\n".join(c) + "\n"


def tete(qui, cligne):
    couleur, clair = JOUEURS[qui]
    defs, corps = tete_pion("peau", couleur, clair, cligne)
    return document(32, 32, '<g transform="translate(16 17.5)">\n' + corps + "</g>\n", defs)


def bond(sens, qui, image):
    """Frame 1..8 of the jump: the pawn crouches, then springs up along an arc towards the
    side it travels to, growing smaller as it rises; the frames played backwards bring it
    down at the landing square."""
    couleur, clair = JOUEURS[qui]
    s = -1 if sens == "e" else 1
    defs, corps_tete = tete_pion("peau", couleur, clair, cligne=False, bouche_ouverte=image > 2)
    c = []
    if image == 1:
        x, y, sx, sy, rot, t = 16, 19.5, 1.12, 0.84, 0, 0.0
    elif image == 2:
        x, y, sx, sy, rot, t = 16, 16.5, 0.94, 1.08, 0, 0.0
    else:
        t = (image - 2) / 6.0
        x = 16 + s * 8.5 * math.sin(t * math.pi / 2)
        y = 16.5 - 9.0 * t
        k = 1 - 0.46 * t
        sx, sy, rot = k, k, s * 35 * t
    # Shadow on the ground, smaller as the pawn rises.
    ombre = 1 - 0.7 * t
    c.append('<ellipse cx="16" cy="30" rx="%s" ry="%s" fill="%s" opacity="0.25"/>'
             % (f(10 * ombre), f(1.8 * ombre), CONTOUR))
    if image >= 3:
        # Speed strokes behind the pawn, along its flight, and sparkles around it: the bells
        # ring during a jump.
        mx, my = s * 8.5 * math.pi / 2 * math.cos(t * math.pi / 2) / 6.0, -9.0 / 6.0
        n = math.hypot(mx, my)
        mx, my = mx / n, my / n
        px, py = -my, mx
        r = 13 * sx
        for decal in (-0.45, 0.0, 0.45):
            ox, oy = x + px * decal * r, y + py * decal * r
            a = r + 1.5 + abs(decal) * 2
            c.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="1.4" '
                     'stroke-linecap="round" opacity="0.6"/>'
                     % (f(ox - mx * a), f(oy - my * a), f(ox - mx * (a + 4 + 2 * t)),
                        f(oy - my * (a + 4 + 2 * t)), CONTOUR))
        for i, (angle, taille) in enumerate(((35, 2.6), (150, 2.1), (260, 2.3))):
            a = math.radians(angle + 40 * image)
            ex = x + math.cos(a) * (r + 4)
            ey = y + math.sin(a) * (r + 4)
            if 1.5 < ex < 30.5 and 1.5 < ey < 27:
                c.append(etincelle(ex, ey, taille).rstrip())
    if image <= 2:
        # Dust puffs where the pawn pushes off.
        for dx in (-11, 11):
            c.append('<circle cx="%s" cy="28.5" r="1.6" fill="%s" %s/>'
                     % (f(16 + dx), BLANC, contour(0.8)))
    c.append('<g transform="translate(%s %s) rotate(%s) scale(%s %s)">'
             % (f(x), f(y), f(rot), f(sx), f(sy)))
    c.append(corps_tete + "</g>")
    return document(32, 32, "\n".join(c) + "\n", defs)


def tete_apropos():
    """The program's own face: the about box and the desktop icon."""
    defs = degrade_radial("visage", "#ffe9cf", PEAU_FONCE, 0.4, 0.35, 0.75)
    defs += degrade_vertical("cheveux", "#b5651d", "#7a3e0c")
    c = []
    c.append('<circle cx="32" cy="32" r="30" fill="%s"/>' % JAUNE_CLAIR)
    c.append('<circle cx="32" cy="32" r="30" fill="none" stroke="%s" stroke-width="3"/>'
             % JAUNE)
    for x in (9.5, 54.5):
        c.append('<circle cx="%s" cy="35" r="5" fill="%s" %s/>' % (f(x), PEAU, contour()))
    c.append('<circle cx="32" cy="35" r="21" fill="url(#visage)" %s/>' % contour())
    c.append('<path d="M 11.5 31 C 10 14 22 8 32 9 C 44 8 55 15 52.5 31 C 49 24 46 21 43 20 '
             'C 42 24 38 25 36 21 C 33 25 28 25 27 21 C 24 24 19 25 19 20 '
             'C 16 23 13 26 11.5 31 Z" fill="url(#cheveux)" %s/>' % contour())
    # A pencil behind the ear: this is a game about writing verbs.
    c.append('<g transform="translate(52 14) rotate(35)">'
             '<rect x="-2.5" y="-9" width="5" height="16" fill="%s" %s/>'
             '<path d="M -2.5 7 L 0 12 L 2.5 7 Z" fill="%s" %s/>'
             '<rect x="-2.5" y="-12" width="5" height="3.5" rx="1.2" fill="%s" %s/></g>'
             % (JAUNE, contour(1.2), PEAU_FONCE, contour(1.2), ROSE, contour(1.2)))
    for x in (24.5, 39.5):
        c.append('<ellipse cx="%s" cy="34" rx="4.2" ry="5" fill="%s" %s/>'
                 % (f(x), BLANC, contour(TRAIT_FIN)))
        c.append('<circle cx="%s" cy="34.8" r="2.5" fill="%s"/>' % (f(x + 0.5), CONTOUR))
        c.append('<circle cx="%s" cy="33.8" r="0.9" fill="%s"/>' % (f(x + 1.3), BLANC))
    for x in (18.5, 45.5):
        c.append('<ellipse cx="%s" cy="42" rx="3.4" ry="2.1" fill="%s" opacity="0.75"/>'
                 % (f(x), ROSE))
    c.append('<path d="M 24 43 Q 32 53 40 43 Z" fill="%s" %s/>' % (ROUGE, contour(TRAIT_FIN)))
    c.append('<path d="M 28 47.8 Q 32 45.5 36 47.8 Q 32 50.5 28 47.8 Z" fill="%s"/>' % ROSE)
    return document(64, 64, "\n".join(c) + "\n", defs)


# ---------------------------------------------------------------- die

# Which throw the program moves by for each even picture; odd pictures are rolling views.
VALEUR_IMAGE = {2: 4, 4: 2, 6: 3, 8: 6, 10: 1, 12: 5}
# Two faces next to each value (never its opposite, never opposite to each other).
VOISINS = {1: (2, 3), 2: (3, 1), 3: (1, 2), 4: (5, 6), 5: (4, 6), 6: (4, 5)}

POINTS = {
    1: [(0.5, 0.5)],
    2: [(0.27, 0.27), (0.73, 0.73)],
    3: [(0.27, 0.27), (0.5, 0.5), (0.73, 0.73)],
    4: [(0.27, 0.27), (0.73, 0.27), (0.27, 0.73), (0.73, 0.73)],
    5: [(0.27, 0.27), (0.73, 0.27), (0.5, 0.5), (0.27, 0.73), (0.73, 0.73)],
    6: [(0.27, 0.25), (0.73, 0.25), (0.27, 0.5), (0.73, 0.5), (0.27, 0.75), (0.73, 0.75)],
}


def couleur_point(valeur):
    return ROUGE if valeur == 1 else CONTOUR


def face_plate(valeur):
    defs = degrade_vertical("face", BLANC, "#e4e9ff")
    c = []
    c.append('<rect x="4" y="7" width="42" height="40" rx="9" fill="%s" %s/>'
             % (GRIS, contour()))
    c.append('<rect x="4" y="3" width="42" height="41" rx="9" fill="url(#face)" %s/>'
             % contour())
    rayon = 6.2 if valeur == 1 else 4.1
    for u, v in POINTS[valeur]:
        c.append('<circle cx="%s" cy="%s" r="%s" fill="%s"/>'
                 % (f(4 + 42 * u), f(3 + 41 * v), f(rayon), couleur_point(valeur)))
        c.append('<circle cx="%s" cy="%s" r="%s" fill="%s" opacity="0.5"/>'
                 % (f(4 + 42 * u - rayon * 0.3), f(3 + 41 * v - rayon * 0.3),
                    f(rayon * 0.3), BLANC))
    return document(50, 50, "\n".join(c) + "\n", defs)


def face_cube(origine, u, v, valeur, remplissage):
    """One face of the cube in view: the unit square mapped by origine + a*u + b*v."""
    def p(a, b):
        return (origine[0] + a * u[0] + b * v[0], origine[1] + a * u[1] + b * v[1])

    r = 0.16
    coins = [((0, 0), (r, 0), (0, r)), ((1, 0), (1, r), (1 - r, 0)),
             ((1, 1), (1 - r, 1), (1, 1 - r)), ((0, 1), (0, 1 - r), (r, 1))]
    d = []
    for i, (coin, sortie, entree) in enumerate(coins):
        e = p(*entree)
        s_ = p(*sortie)
        k = p(*coin)
        d.append(("M" if i == 0 else "L") + " %s %s Q %s %s %s %s"
                 % (f(e[0]), f(e[1]), f(k[0]), f(k[1]), f(s_[0]), f(s_[1])))
    c = ['<path d="%s Z" fill="%s" %s/>' % (" ".join(d), remplissage, contour())]
    rayon = 0.15 if valeur == 1 else 0.1
    for a, b in POINTS[valeur]:
        c.append('<circle cx="0" cy="0" r="1" fill="%s" transform="matrix(%s %s %s %s %s %s)"/>'
                 % (couleur_point(valeur), f(u[0] * rayon), f(u[1] * rayon), f(v[0] * rayon),
                    f(v[1] * rayon), f(p(a, b)[0]), f(p(a, b)[1])))
    return "\n".join(c)


def de_qui_roule(numero):
    """Odd pictures: the die tumbling, tilted, its top showing the face that comes next."""
    dessus = VALEUR_IMAGE[numero + 1]
    gauche, droite = VOISINS[dessus]
    angle = {1: -18, 3: 14, 5: -8, 7: 22, 9: -24, 11: 9}[numero]
    p0 = (25.0, 6.0)
    a = (15.5, 8.0)
    b = (-15.5, 8.0)
    h = (0.0, 18.0)
    c = []
    # Motion strokes behind the die, on the side it comes from.
    cote = -1 if angle > 0 else 1
    for i, dy in enumerate((14, 24, 34)):
        x0 = 25 + cote * 19
        c.append('<path d="M %s %s Q %s %s %s %s" fill="none" stroke="%s" stroke-width="2" '
                 'stroke-linecap="round" opacity="0.55"/>'
                 % (f(x0), f(dy), f(x0 + cote * 3), f(dy + 2), f(x0 + cote * (5 - i)),
                    f(dy + 5), CONTOUR))
    c.append('<g transform="rotate(%s 25 25)">' % f(angle))
    c.append(face_cube(p0, a, b, dessus, BLANC))
    c.append(face_cube((p0[0] + b[0], p0[1] + b[1]), a, h, gauche, "#e2e7ff"))
    c.append(face_cube((p0[0] + a[0] + b[0], p0[1] + a[1] + b[1]), (-b[0], -b[1]), h, droite,
                       "#c7cff2"))
    c.append("</g>")
    return document(50, 50, "\n".join(c) + "\n")


# ---------------------------------------------------------------- start button

LETTRES = {
    # Stroke letters in a 16 x 26 cell, drawn with round caps.
    "J": "M 15 0 V 17.5 Q 15 26 8 26 Q 1.5 26 0.5 19",
    "O": "M 8 0 C -2.7 0 -2.7 26 8 26 C 18.7 26 18.7 0 8 0 Z",
    "U": "M 0.5 0 V 17 Q 0.5 26 8 26 Q 15.5 26 15.5 17 V 0",
    "E": "M 15 0 H 1 V 26 H 15 M 1 13 H 12",
    "R": "M 1 26 V 0 H 8.5 Q 15.5 0 15.5 7 Q 15.5 14 8.5 14 H 1 M 8 14 L 15.5 26",
}


def mot(texte, x, y, pas=21.5):
    couches = []
    for largeur, couleur in ((8.0, CONTOUR), (4.2, BLANC)):
        d = []
        for i, lettre in enumerate(texte):
            d.append('<path d="%s" transform="translate(%s %s)"/>'
                     % (LETTRES[lettre], f(x + i * pas), f(y)))
        couches.append('<g fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                       'stroke-linejoin="round">%s</g>' % (couleur, f(largeur), "".join(d)))
    return "\n".join(couches)


def bouton(enfonce):
    """The start button, 180 x 68: raised at rest, pushed down while pressed."""
    dy = 4 if enfonce else 0
    haut, bas = ("#ffb347", "#f07a12") if enfonce else ("#ffd166", ORANGE)
    defs = degrade_vertical("bouton", haut, bas)
    defs += degrade_radial("rond", "#7ff0a0", VERT, 0.35, 0.3, 0.8)
    c = []
    c.append('<rect x="3" y="9" width="174" height="56" rx="28" fill="%s" %s/>'
             % (ORANGE_FONCE, contour()))
    c.append('<rect x="3" y="%s" width="174" height="56" rx="28" fill="url(#bouton)" %s/>'
             % (f(3 + dy), contour()))
    if not enfonce:
        c.append('<rect x="22" y="8" width="136" height="12" rx="6" fill="%s" opacity="0.4"/>'
                 % BLANC)
    cy = 31 + dy
    c.append('<circle cx="33" cy="%s" r="19" fill="url(#rond)" %s/>' % (f(cy), contour()))
    c.append('<path d="M 27.5 %s L 42 %s L 27.5 %s Z" fill="%s" %s/>'
             % (f(cy - 10), f(cy), f(cy + 10), BLANC, contour(TRAIT_FIN)))
    c.append(mot("JOUER", 60, 18 + dy, 20.5))
    return document(180, 68, "\n".join(c) + "\n", defs)


# ---------------------------------------------------------------- thumbs up

def main_pouce():
    c = []
    # Sleeve, thumb, then the four folded fingers stacked on the right.
    c.append('<rect x="12" y="31" width="10" height="22" rx="2.5" fill="%s" %s/>'
             % (BLEU, contour()))
    c.append('<rect x="23" y="10" width="11" height="26" rx="5.5" fill="%s" %s/>'
             % (PEAU, contour()))
    c.append('<rect x="21" y="28" width="17" height="26" rx="6" fill="%s" %s/>'
             % (PEAU, contour()))
    for i in range(4):
        c.append('<rect x="31" y="%s" width="16" height="7" rx="3.5" fill="%s" %s/>'
                 % (f(28 + 6.5 * i), PEAU, contour()))
    c.append('<path d="M 26 14 Q 28 12.5 30 14" fill="none" stroke="%s" stroke-width="1.2" '
             'stroke-linecap="round"/>' % PEAU_FONCE)
    return "\n".join(c)


def pouce(variante):
    if variante == 0:
        defs = degrade_radial("fond", "#b8f5c8", VERT, 0.35, 0.3, 0.85)
        fond = '<circle cx="32" cy="32" r="29" fill="url(#fond)" %s/>' % contour()
        extra = ""
    else:
        defs = degrade_radial("fond", JAUNE_CLAIR, ORANGE, 0.4, 0.35, 0.8)
        fond = '<polygon points="%s" fill="url(#fond)" %s/>' % (
            etoile(32, 33, 31, 19, 8, -90), contour())
        extra = "\n".join(etincelle(x, y, r, BLANC) for x, y, r in
                          ((9, 9, 4.5), (56, 12, 3.5), (55, 56, 4)))
    corps = fond + "\n" + '<g transform="translate(1 0)">' + main_pouce() + "</g>\n" + extra
    return document(64, 64, corps + "\n", defs)


# ---------------------------------------------------------------- pencil button

def crayon(enfonce):
    """The answer button's picture: a pencil; pressed, it has just ticked the answer."""
    c = []
    if enfonce:
        c.append('<path d="M 3 37 L 8.5 43.5 L 16.5 34" fill="none" stroke="%s" '
                 'stroke-width="4" stroke-linecap="round" stroke-linejoin="round"/>' % VERT)
        # Pushed in: a little smaller, its point at the end of the tick it has just drawn.
        place = "translate(27.6 19.1) rotate(128) scale(0.9)"
    else:
        c.append('<path d="M 5 44 Q 12 40 18 43" fill="none" stroke="%s" stroke-width="2.5" '
                 'stroke-linecap="round"/>' % BLEU)
        place = "translate(25 24) rotate(135)"
    c.append('<g transform="%s">' % place)
    c.append('<path d="M 11 -5.5 L 21 0 L 11 5.5 Z" fill="%s" %s/>' % (PEAU, contour()))
    c.append('<path d="M 17.4 -2 L 21 0 L 17.4 2 Z" fill="%s"/>' % CONTOUR)
    c.append('<rect x="-13" y="-5.5" width="24" height="11" fill="%s" %s/>'
             % (JAUNE, contour()))
    c.append('<line x1="-13" y1="0" x2="11" y2="0" stroke="%s" stroke-width="1.2"/>'
             % ORANGE)
    c.append('<rect x="-17" y="-5.5" width="4" height="11" fill="%s" %s/>' % (GRIS, contour()))
    c.append('<path d="M -17 -5.5 H -20 Q -23 -5.5 -23 -2 V 2 Q -23 5.5 -20 5.5 H -17 Z" '
             'fill="%s" %s/>' % (ROSE, contour()))
    c.append("</g>")
    return document(48, 48, "\n".join(c) + "\n")


# ---------------------------------------------------------------- times of exercise 15

def pictogramme_temps(quand):
    """0 past, 1 present, 2 future: a clock, an arrow turning back or forward, and the time
    line with the dot of that time lit."""
    couleur, clair = [(VIOLET, VIOLET_CLAIR), (VERT, VERT_CLAIR), (ORANGE, JAUNE_CLAIR)][quand]
    defs = degrade_radial("cadran", BLANC, clair, 0.4, 0.35, 0.8)
    c = []
    cx, cy, r = 48, 38, 24
    if quand == 1:
        # Now: the clock shines.
        for i in range(12):
            a = math.radians(i * 30 + 15)
            c.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="4" '
                     'stroke-linecap="round"/>'
                     % (f(cx + 29 * math.cos(a)), f(cy + 29 * math.sin(a)),
                        f(cx + 35 * math.cos(a)), f(cy + 35 * math.sin(a)), JAUNE))
    else:
        # A big arrow around the clock: backwards for the past, forwards for the future.
        sens = -1 if quand == 0 else 1
        rr = 32
        debut = -90 - sens * 70
        fin = debut + sens * 150
        x1, y1 = cx + rr * math.cos(math.radians(debut)), cy + rr * math.sin(math.radians(debut))
        x2, y2 = cx + rr * math.cos(math.radians(fin)), cy + rr * math.sin(math.radians(fin))
        balayage = 1 if sens > 0 else 0
        c.append('<path d="M %s %s A %s %s 0 0 %d %s %s" fill="none" stroke="%s" '
                 'stroke-width="8" stroke-linecap="round"/>'
                 % (f(x1), f(y1), f(rr), f(rr), balayage, f(x2), f(y2), CONTOUR))
        c.append('<path d="M %s %s A %s %s 0 0 %d %s %s" fill="none" stroke="%s" '
                 'stroke-width="4.5" stroke-linecap="round"/>'
                 % (f(x1), f(y1), f(rr), f(rr), balayage, f(x2), f(y2), couleur))
        # Arrow head, pointing along the turn at its end.
        t = math.radians(fin)
        tx, ty = -math.sin(t) * sens, math.cos(t) * sens
        nx, ny = math.cos(t), math.sin(t)
        pointe = (x2 + tx * 9, y2 + ty * 9)
        g = (x2 + nx * 7, y2 + ny * 7)
        d = (x2 - nx * 7, y2 - ny * 7)
        c.append('<polygon points="%s,%s %s,%s %s,%s" fill="%s" %s/>'
                 % (f(pointe[0]), f(pointe[1]), f(g[0]), f(g[1]), f(d[0]), f(d[1]), couleur,
                    contour()))
    c.append('<circle cx="%s" cy="%s" r="%s" fill="url(#cadran)" %s/>'
             % (f(cx), f(cy), f(r), contour(2.5)))
    for i in range(12):
        a = math.radians(i * 30)
        r1 = 18.5 if i % 3 else 16.5
        c.append('<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>'
                 % (f(cx + r1 * math.cos(a)), f(cy + r1 * math.sin(a)),
                    f(cx + 21 * math.cos(a)), f(cy + 21 * math.sin(a)),
                    contour(2.2 if i % 3 == 0 else 1.2)))
    heures, minutes = [(210, 300), (0, 90), (60, 150)][quand]
    for angle, longueur, largeur in ((heures, 11, 3.5), (minutes, 16, 2.5)):
        a = math.radians(angle - 90)
        c.append('<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>'
                 % (f(cx), f(cy), f(cx + longueur * math.cos(a)),
                    f(cy + longueur * math.sin(a)), contour(largeur)))
    c.append('<circle cx="%s" cy="%s" r="3" fill="%s" %s/>' % (f(cx), f(cy), couleur,
                                                               contour(1.2)))
    # The time line: yesterday on the left, now in the middle, tomorrow on the right.
    ly = 84
    c.append('<line x1="8" y1="%s" x2="84" y2="%s" %s/>' % (f(ly), f(ly), contour(3)))
    c.append('<polygon points="83,%s 91,%s 83,%s" fill="%s" %s/>'
             % (f(ly - 5), f(ly), f(ly + 5), CONTOUR, contour(1.5)))
    for i, x in enumerate((18, 48, 78)):
        if i == quand:
            c.append('<circle cx="%s" cy="%s" r="7.5" fill="%s" %s/>'
                     % (f(x), f(ly), couleur, contour()))
            c.append('<circle cx="%s" cy="%s" r="2.5" fill="%s"/>' % (f(x - 2), f(ly - 2), BLANC))
        else:
            c.append('<circle cx="%s" cy="%s" r="4" fill="%s" %s/>'
                     % (f(x), f(ly), BLANC, contour(TRAIT_FIN)))
    return document(96, 96, "\n".join(c) + "\n", defs)


# ---------------------------------------------------------------- all files

def toutes_les_images():
    images = {}
    for qui, nom in (("tb", "tetebleue"), ("tv", "teteverte")):
        images[nom] = tete(qui, cligne=False)
        images[nom + "1"] = tete(qui, cligne=True)
    for sens in ("e", "d"):
        for qui in ("tb", "tv"):
            for i in range(1, 9):
                images["%s%s%d" % (sens, qui, i)] = bond(sens, qui, i)
    for n in range(1, 13):
        images["de%d" % n] = face_plate(VALEUR_IMAGE[n]) if n % 2 == 0 else de_qui_roule(n)
    images["bouton1"] = bouton(False)
    images["bouton2"] = bouton(True)
    images["pouce"] = pouce(0)
    images["pouce1"] = pouce(1)
    images["crayon"] = crayon(False)
    images["crayon1"] = crayon(True)
    for i in range(3):
        images["temps%d" % i] = pictogramme_temps(i)
    images["tete"] = tete_apropos()
    return images


def main():
    os.makedirs(DOSSIER, exist_ok=True)
    images = toutes_les_images()
    for nom, contenu in sorted(images.items()):
        with open(os.path.join(DOSSIER, nom + ".svg"), "w", encoding="utf-8", newline="\n") as fic:
            fic.write(contenu)
    print("%d images écrites dans %s" % (len(images), os.path.normpath(DOSSIER)))


if __name__ == "__main__":
    main()
