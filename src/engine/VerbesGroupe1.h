/*
 * Holds the verb rows of the first-group families as constexpr arrays, one per family, each row a
 * VerbeG1 that carries only the parts that never change: the sub-list letter, the fixed start of
 * the stem, the part after the variable vowel and the rest of the example sentence. How a stem is
 * cut depends on the family, as each array's heading says, so the same field means different
 * things from array to array. For example, "l" + "v" in family c becomes lever or lève once the
 * vowel goes between them, while "avan" in family a only needs its ending after it. The same stem
 * may have a row in more than one sub-list ("accroch" under 's' and 'a', "rentr" under 'a' and
 * 'e'), one row per use, each with its own complement. Rows that list four values leave both flags
 * false through their default member initializers. The shown rows set sansAccord only on 's' rows
 * and doublementSeul only on jeter, appeler, rappeler and rejeter.
 */
#pragma once

// The verbs of the thirteen first-group families, one row per verb: its sub-list
// ('s' pronominal, 'a' conjugated with avoir, 'e' conjugated with être), the fixed
// pieces of its stem and its own complement. The row order is the draw order.

struct VerbeG1 {
    // Sub-list letter. The shown rows use only 's', 'a' and 'e', and 'e' rows occur only in family
    // m. Within each array the rows run 's' first, then 'a', then 'e', so each sub-list is one
    // unbroken run. A verb used both ways, such as accrocher or brosser, has one row per letter,
    // each with its own complement.
    char liste;
    // Fixed start of the stem, cut differently per family. In families m, g and i it is the whole
    // stem (aim, cré, copi). In a, b, h, j, k and l it is the part before the ending (avan + cer,
    // prot + éger, pa + yer, env + oyer). In c, d and f it is the part before the variable vowel:
    // l + e/è + v gives lever and lève, c + é/è + d gives céder and cède, ach + e/è + t gives
    // acheter and achète. In family e it comes before the syllable that doubles: j + et gives
    // jeter and jette.
    const char* radical;
    // What follows the variable vowel: finRadical of the e/è and é/è verbs ("v" of
    // lever), or the syllable that doubles its consonant ("et" of jeter); "" elsewhere.
    const char* suite;
    // Words that follow the conjugated verb to finish the example sentence, full stop included. It
    // may open with an infinitive the verb governs (oser + "plonger du grand plongeoir", espérer +
    // "gagner la manche..."). On a pronominal row with sansAccord set it carries the object that
    // follows the verb, as "les mains" does for se laver.
    const char* complement;
    // A pronominal verb whose "se" is not its direct object, because the object follows
    // (se laver les mains) or because one asks oneself (se demander où): the participle
    // stays as it is (elles se sont lavé les mains, elles se sont demandé).
    bool sansAccord = false;
    // appeler, jeter and their compounds keep their doubled consonant in the 1990 spelling
    // too; the other verbs of family "e" may also be written with è (il ficèle).
    bool doublementSeul = false;
};

// Family "m": regular verbs, radical = infinitive without "er".
inline constexpr VerbeG1 verbesFamilleM[] = {
    {'s', "abrit", "", "sous le parapluie."},
    {'s', "accroch", "", "à la branche du cerisier."},
    {'s', "acharn", "", "sur le puzzle de mille pièces."},
    {'s', "agenouill", "", "pour ramasser les billes."},
    {'s', "admir", "", "dans le miroir de la salle de bain."},
    {'s', "adress", "", "au directeur de l'école."},
    {'s', "agit", "", "sur la chaise pendant la leçon."},
    {'s', "amus", "", "dans la cour de récréation."},
    {'s', "appliqu", "", "à écrire sans fautes."},
    {'s', "arrêt", "", "au feu rouge."},
    {'s', "attach", "", "au petit chien du voisin."},
    // "s'attraper un rhume" is no French: one catches a cold without "se"; one catches
    // hold of something with it.
    {'s', "attrap", "", "à la rampe pour ne pas tomber."},
    {'s', "baign", "", "dans la rivière."},
    {'s', "baiss", "", "pour ramasser le crayon."},
    {'s', "bless", "", "au genou en tombant de vélo."},
    {'s', "bross", "", "les ongles.", true},
    {'s', "brûl", "", "la langue avec la soupe chaude.", true},
    {'s', "cach", "", "derrière le rideau."},
    {'s', "chauff", "", "près de la cheminée."},
    {'s', "consol", "", "avec un morceau de chocolat."},
    {'s', "couch", "", "dans le lit du haut."},
    {'s', "décid", "", "à ranger la chambre."},
    {'s', "déguis", "", "en pirate pour le carnaval."},
    {'s', "demand", "", "où le chat est parti.", true},
    {'s', "dépêch", "", "pour ne pas rater le bus."},
    // "se désabiller" is no French word.
    {'s', "déshabill", "", "avant de prendre le bain."},
    {'s', "disput", "", "avec le voisin pour une bille."},
    {'s', "dout", "", "de la surprise."},
    {'s', "peign", "", "devant le miroir."},
    {'s', "pench", "", "pour regarder les poissons."},
    {'s', "tourn", "", "vers le tableau."},
    {'s', "égar", "", "dans le grand magasin."},
    {'s', "éloign", "", "du bord de la piscine."},
    {'s', "énerv", "", "devant le jeu trop difficile."},
    {'s', "étonn", "", "de la taille de la baleine."},
    {'s', "excus", "", "auprès de la maîtresse."},
    {'s', "frott", "", "les yeux au réveil.", true},
    {'s', "gratt", "", "la tête pour réfléchir.", true},
    {'s', "hât", "", "de rentrer avant la pluie."},
    {'s', "intéress", "", "aux étoiles et aux planètes."},
    {'s', "lav", "", "les mains avant le repas.", true},
    {'s', "occup", "", "du lapin de la classe."},
    {'s', "parfum", "", "avant la fête."},
    {'s', "présent", "", "aux nouveaux élèves."},
    {'s', "précipit", "", "vers la sortie à la sonnerie."},
    {'s', "réchauff", "", "sous la couverture."},
    {'s', "regard", "", "dans la glace."},
    {'s', "repos", "", "après la longue promenade."},
    {'s', "secou", "", "après la baignade, comme un chien mouillé."},
    {'s', "soign", "", "avec du sirop au miel."},
    {'s', "tromp", "", "d'adresse."},

    {'a', "aim", "", "la peinture."},
    {'a', "abandonn", "", "la partie de cartes."},
    {'a', "accept", "", "l'invitation de Julie."},
    {'a', "accord", "", "la guitare."},
    {'a', "accroch", "", "le tableau au mur."},
    {'a', "admir", "", "le coucher du soleil."},
    {'a', "agit", "", "le drapeau."},
    {'a', "allum", "", "la lampe de chevet."},
    {'a', "apport", "", "un gâteau pour le goûter."},
    {'a', "arrach", "", "les mauvaises herbes."},
    {'a', "arros", "", "les fleurs du jardin."},
    {'a', "aval", "", "le sirop d'un seul coup."},
    {'a', "bavard", "", "avec le voisin de table."},
    {'a', "bross", "", "le poney."},
    {'a', "cach", "", "le trésor sous le lit."},
    {'a', "accompagn", "", "la petite sœur à l'école."},
    {'a', "ador", "", "les crêpes au sucre."},
    {'a', "arrêt", "", "le chronomètre."},
    {'a', "baiss", "", "le son de la radio."},
    {'a', "bless", "", "le genou de Léo en jouant au football."},
    {'a', "boud", "", "dans le coin de la chambre."},
    {'a', "bris", "", "la vitre avec le ballon."},
    {'a', "brûl", "", "les vieux papiers dans la cheminée."},
    {'a', "calcul", "", "la somme des trois nombres."},
    {'a', "chant", "", "à tue-tête."},
    {'a', "cherch", "", "les clés de la maison."},
    {'a', "claqu", "", "la porte du garage."},
    {'a', "coll", "", "les images dans l'album."},
    {'a', "compt", "", "les moutons avant de dormir."},
    {'a', "continu", "", "la lecture du livre."},
    {'a', "creus", "", "un trou dans le sable."},
    {'a', "dans", "", "la valse."},
    {'a', "déchir", "", "le papier cadeau."},
    {'a', "dégringol", "", "les marches de l'escalier."},
    {'a', "dépos", "", "le colis chez la voisine."},
    {'a', "dessin", "", "un éléphant rose."},
    {'a', "détest", "", "les épinards."},
    {'a', "dîn", "", "avec les grands-parents."},
    {'a', "donn", "", "10 francs au clochard."},
    {'a', "dress", "", "Médor."},
    {'a', "écras", "", "les noix avec un marteau."},
    {'a', "emport", "", "un parapluie."},
    {'a', "étal", "", "la confiture sur le pain."},
    {'a', "expliqu", "", "la règle du jeu."},
    {'a', "fix", "", "l'étagère au mur."},
    {'a', "frapp", "", "à la porte."},
    {'a', "gliss", "", "sur le toboggan."},
    {'a', "imit", "", "le cri du coq."},
    {'a', "invent", "", "une histoire de dragons."},
    {'a', "jou", "", "aux billes."},
    {'a', "laiss", "", "un mot sur la table."},
    {'a', "mâch", "", "lentement chaque bouchée."},
    {'a', "mérit", "", "une bonne note."},
    {'a', "observ", "", "les fourmis à la loupe."},
    {'a', "os", "", "plonger du grand plongeoir."},
    {'a', "parl", "", "à la maîtresse."},
    {'a', "pos", "", "le vase sur la table."},
    {'a', "propos", "", "une promenade au parc."},
    {'a', "provoqu", "", "un fou rire en classe."},
    {'a', "racont", "", "une histoire drôle."},
    {'a', "regrett", "", "la fin des vacances."},
    {'a', "rentr", "", "les épaules."},
    {'a', "rêv", "", "de voler comme un oiseau."},
    {'a', "roul", "", "à vélo dans le parc."},
    {'a', "saut", "", "à la corde."},
    {'a', "soup", "", "de bonne heure."},
    {'a', "surveill", "", "la cuisson du gâteau."},
    {'a', "touss", "", "toute la nuit."},
    {'a', "travaill", "", "dans le jardin."},
    {'a', "trouv", "", "un trèfle à quatre feuilles."},
    {'a', "vid", "", "le grenier."},
    // One says "j'ai grimpé dans l'arbre": grimper takes avoir.
    {'a', "grimp", "", "dans l'arbre."},

    {'e', "arriv", "", "en retard."},
    {'e', "mont", "", "au sommet de l'échelle."},
    {'e', "rentr", "", "à la maison."},
    {'e', "tomb", "", "dans les pommes."},
};

// Family "a": -cer verbs, radical = infinitive without "cer".
inline constexpr VerbeG1 verbesFamilleA[] = {
    {'s', "aga", "", "en attendant l'heure."},
    {'s', "avan", "", "jusqu'au bord de la falaise."},
    {'s', "balan", "", "sur la chaise."},
    {'s', "coin", "", "le doigt dans la porte.", true},
    {'s', "décoin", "", "du trou trop étroit."},
    {'s', "dépla", "", "à quatre pattes."},
    {'s', "élan", "", "en premier."},
    {'s', "effa", "", "discrètement pour ne pas gêner."},
    {'s', "effor", "", "de garder le calme."},
    {'s', "enfon", "", "dans la neige."},
    {'s', "exer", "", "au tir à l'arc."},
    {'s', "for", "", "à manger cette horrible nourriture."},
    {'s', "lan", "", "à la poursuite du chat."},
    {'s', "per", "", "les oreilles.", true},
    {'s', "pin", "", "le nez.", true},
    {'s', "repla", "", "dans la file d'attente."},
    {'s', "rin", "", "la bouche.", true},

    {'a', "aga", "", "les voisins."},
    {'a', "annon", "", "le résultat."},
    {'a', "avan", "", "à reculons."},
    {'a', "ber", "", "le bébé."},
    {'a', "commen", "", "les exercices."},
    {'a', "dépla", "", "le lit de Marie."},
    {'a', "effa", "", "le tableau."},
    {'a', "enfon", "", "le clou."},
    {'a', "for", "", "la porte."},
    {'a', "lan", "", "le ballon."},
    {'a', "mena", "", "de le punir."},
    {'a', "per", "", "le mur."},
    {'a', "pla", "", "le trampoline."},
    {'a', "rempla", "", "le joint du robinet."},
    {'a', "tra", "", "une ligne droite."},
};

// Family "b": -ger verbs, radical = infinitive without "ger".
inline constexpr VerbeG1 verbesFamilleB[] = {
    {'s', "allon", "", "sur le canapé."},
    {'s', "asper", "", "d'eau froide."},
    {'s', "arran", "", "pour réparer le vélo."},
    {'s', "chan", "", "dans la chambre."},
    {'s', "char", "", "de fermer les volets."},
    {'s', "corri", "", "en regardant dans le dictionnaire."},
    {'s', "déchar", "", "de l'électricité statique."},
    {'s', "déga", "", "de la corde."},
    {'s', "départa", "", "en rejouant une partie."},
    {'s', "déran", "", "pour venir chercher Paul."},
    {'s', "diri", "", "vers la porte d'entrée."},
    {'s', "encoura", "", "avec vigueur."},
    {'s', "enga", "", "dans la voie sans issue."},
    {'s', "épon", "", "le front.", true},
    {'s', "fi", "", "soudainement."},
    {'s', "interro", "", "sur le sort de Pierre."},
    {'s', "man", "", "la peau.", true},
    {'s', "obli", "", "à réviser la leçon."},
    {'s', "parta", "", "le gâteau.", true},
    {'s', "plon", "", "dans cet excellent livre."},
    {'s', "ron", "", "les ongles.", true},
    {'s', "soula", "", "de ce fardeau."},
    {'s', "ven", "", "cruellement."},

    // One inflicts a defeat; affliger means to grieve someone.
    {'a', "affli", "", "toute la famille avec cette triste nouvelle."},
    {'a', "allon", "", "le bras."},
    // Aménager takes an object: one moves to Marseille (emménager), one fits out a room.
    {'a', "aména", "", "le grenier en salle de jeux."},
    {'a', "arran", "", "son dessin."},
    {'a', "bou", "", "les doigts de la main."},
    {'a', "chan", "", "les draps du lit."},
    {'a', "char", "", "la brouette de terre."},
    {'a', "corri", "", "les fautes d'orthographe."},
    {'a', "déchar", "", "le coffre de la voiture."},
    {'a', "découra", "", "les voleurs."},
    {'a', "déga", "", "le ballon très loin."},
    {'a', "déran", "", "les oisillons."},
    {'a', "diri", "", "l'orchestre."},
    {'a', "échan", "", "des billes avec Michelle."},
    {'a', "encoura", "", "les joueurs de hockey."},
    {'a', "na", "", "le crawl."},
};

// Family "c": e -> è verbs; radical + e/è + finRadical.
inline constexpr VerbeG1 verbesFamilleC[] = {
    {'a', "p", "s", "mon chien."},          {'a', "l", "v", "les bras."},
    {'a', "ach", "v", "le travail."},       {'a', "am", "n", "les amis au musée."},
    {'a', "cr", "v", "le ballon."},         {'a', "él", "v", "un singe."},
    {'a', "emm", "n", "les valises."},      {'a', "prom", "n", "les animaux."},
    {'a', "ram", "n", "des cadeaux."},      {'a', "rel", "v", "les manches."},
    {'a', "s", "m", "des graines de blé."}, {'a', "soul", "v", "la chaise."},
};

// Family "d": é -> è verbs; radical + é/è + finRadical.
inline constexpr VerbeG1 verbesFamilleD[] = {
    {'a', "a", "r", "la chambre en ouvrant la fenêtre."},
    {'a', "c", "d", "devant la pression des journaux."},
    {'a', "cél", "br", "leur vingtième anniversaire de mariage."},
    {'a', "chronom", "tr", "la voiture au bout de la ligne droite."},
    {'a', "compl", "t", "les phrases par des compléments."},
    {'a', "dér", "gl", "l'ordinateur en cliquant n'importe où."},
    {'a', "dig", "r", "le gros repas de Noël."},
    {'a', "dépoussi", "r", "les bibelots recouverts de trois centimètres de poussière."},
    {'a', "esp", "r", "gagner la manche rapidement afin de ne pas souffrir de la chaleur."},
    {'a', "exag", "r", "la vérité."},
    {'a', "fl", "ch", "le parcours pour le rendre plus facile."},
    {'a', "inqui", "t", "les gens en leur annonçant une catastrophe."},
    {'a', "l", "ch", "la casserole comme un chien affamé."},
    {'a', "lib", "r", "l'animal blessé en le sortant de la cage en fer."},
    {'a', "oblit", "r", "le timbre de collection."},
    {'a', "op", "r", "le malade avec beaucoup de soin."},
    {'a', "pén", "tr", "dans la maison en passant par la cheminée."},
    {'a', "poss", "d", "une grosse somme d'argent dans un compte en Suisse."},
    {'a', "préc", "d", "leurs amis pour montrer la route à suivre."},
    {'a', "préf", "r", "ce restaurant pour son excellent gratin aux fourmis rouges."},
    // "jetter" is misspelt: jeter.
    {'a', "récup", "r", "les clés du voisin tombées dans l'herbe."},
    {'a', "r", "gl", "ses dettes en payant avec des billets du monopoly."},
    {'a', "rousp", "t", "devant le carton jaune."},
    {'a', "s", "ch", "les draps en soufflant énergiquement dessus."},
};

// Family "e": -eler and -eter verbs that double their consonant; radical + syllable.
inline constexpr VerbeG1 verbesFamilleE[] = {
    {'a', "j", "et", "les vieux jouets dans une caisse pour les donner chez Emmaüs.", false, true},
    {'a', "app", "el", "les canards à l'aide d'un appeau.", false, true},
    {'a', "amonc", "el", "les feuilles mortes, à côté de la brouette."},
    {'a', "att", "el", "les chevaux avant de les attacher à la calèche."},
    {'a', "cach", "et", "l'enveloppe avec la langue."},
    {'a', "carr", "el", "la cuisine avec de grands carreaux bleus."},
    {'a', "chanc", "el", "dans l'escalier, à cause de la pénombre."},
    {'a', "décach", "et", "le colis avec un couteau."},
    {'a', "déchiqu", "et", "la feuille de papier pour ne pas laisser de traces."},
    {'a', "fic", "el", "les pieds de Marc pour te venger."},
    {'a', "dépaqu", "et", "le cadeau d'anniversaire."},
    {'a', "empaqu", "et", "les bibelots avec du papier journal afin de les protéger."},
    {'a', "ép", "el", "le mot difficile imprononçable."},
    {'a', "épouss", "et", "la commode avec la robe de mariée de maman."},
    {'a', "feuill", "et", "une encyclopédie à la recherche d'une explication bien précise."},
    {'a', "gromm", "el", "en apprenant la mauvaise nouvelle."},
    {'a', "hoqu", "et", "de joie après l'annonce de sa réussite au baccalauréat."},
    {'a', "niv", "el", "la terrasse en utilisant une pelle et de la terre."},
    {'a', "rapp", "el", "une très bonne amie pour avoir de ses nouvelles.", false, true},
    {'a', "rej", "et", "le poisson trop petit à la mer.", false, true},
    {'a', "renouv", "el", "l'abonnement à Wapiti et à Mickey."},
    {'a', "souffl", "et", "le méchant ogre du conte."},
};

// Family "f": -eler and -eter verbs with è; radical + e/è + finRadical.
inline constexpr VerbeG1 verbesFamilleF[] = {
    {'a', "ach", "t", "des billes pour jouer avec les autres élèves de l'école."},
    {'a', "mod", "l", "l'argile pour en faire une jolie statue."},
    {'a', "cis", "l", "la feuille pour tester mes ciseaux."},
    {'a', "g", "l", "par ce grand froid."},
    {'a', "dég", "l", "la viande afin de la conserver plus longtemps."},
    {'a', "cong", "l", "le pain."},
    {'a', "mart", "l", "la table avec les poings pour obtenir le silence dans la maison."},
    {'a', "p", "l", "l'orange avec précaution, en fermant les yeux."},
    {'a', "croch", "t", "le dernier défenseur avant de tirer au but."},
    {'a', "rach", "t", "le magazine perdu pour lire l'article tant décrié."},
};

// Family "g": -éer verbs, radical = infinitive without "er" (its é included).
inline constexpr VerbeG1 verbesFamilleG[] = {
    {'a', "cré", "", "une société de transport de marchandises."},
    {'a', "gré", "", "la grande voile du bateau, pour prendre la mer."},
    {'a', "dégré", "", "les voiles de mon bateau avant de rentrer au port."},
    {'a', "maugré", "", "contre cette nouvelle infamante."},
};

// Family "h": -éger verbs, radical = the part before "éger".
inline constexpr VerbeG1 verbesFamilleH[] = {
    {'s', "all", "", "du sac à dos trop lourd à porter."},
    {'s', "prot", "", "des moustiques avec un vaporisateur efficace."},

    {'a', "abr", "", "la discussion pour aller faire les courses."},
    {'a', "all", "", "le cartable de Thomas de trois ou quatre livres épais."},
    {'a', "pi", "", "le frère de Marie, en lui faisant croire n'importe quoi."},
    {'a', "prot", "", "les tomates de la sècheresse et des insectes."},
    {'a', "si", "", "sur la banquette avant de la vieille voiture de ta grand-mère."},
};

// Family "i": -ier verbs, radical = infinitive without "er" (its i included).
inline constexpr VerbeG1 verbesFamilleI[] = {
    {'s', "alli", "", "avec un autre joueur pour vaincre l'adversaire."},
    {'s', "appropri", "", "toutes les cartes pour avoir plus de chance.", true},
    {'s', "associ", "", "avec les autres touristes pour traverser le ravin."},
    {'s', "extasi", "", "devant la beauté du paysage."},
    {'s', "fi", "", "à sa chance pour remporter le gros lot."},
    {'s', "initi", "", "à la pêche à la mouche en rivière."},
    {'s', "li", "", "d'amitié avec les nouveaux voisins d'en face."},
    {'s', "mari", "", "avec la plus belle fille de la région."},
    {'s', "méfi", "", "des guêpes pour ne pas être piqué."},
    {'s', "réfugi", "", "dans la grotte, au pied de la falaise."},
    {'s', "repli", "", "en défense afin d'intercepter les attaques adverses."},
    {'s', "sacrifi", "", "devant l'adversaire en le faisant tomber."},

    {'a', "appréci", "", "la pièce proposée au théâtre."},
    {'a', "bénéfici", "", "d'une réduction pour le voyage en première classe."},
    {'a', "charri", "", "une tonne de sable, du camion jusqu'au fond du jardin."},
    {'a', "colori", "", "le dessin avec des craies ou bien des feutres."},
    {'a', "confi", "", "les clefs à la grand-mère de Pierre."},
    {'a', "copi", "", "la définition du mot dans le dictionnaire."},
    {'a', "cri", "", "le plus fort possible pour que ton frère entende."},
    {'a', "dépli", "", "la carte de la route pour retrouver le chemin."},
    {'a', "envi", "", "les vacanciers allongés au soleil sur une chaise longue."},
    {'a', "étudi", "", "l'espagnol à l'école puis à l'université."},
    {'a', "expédi", "", "le colis rapidement pour partir plus tôt en week-end."},
    {'a', "modifi", "", "le plan de la maison."},
    {'a', "multipli", "", "les attaques afin de faire la différence avant la mi-temps."},
    {'a', "oubli", "", "le lait chez l'épicier."},
    // Pallier takes a direct object: one palliates an absence, not "to" it.
    {'a', "palli", "", "l'absence de ce joueur en rappelant Laurent."},
    {'a', "photocopi", "", "la feuille avant d'envoyer l'original."},
    {'a', "photographi", "", "le skieur avant sa brillante victoire aux championnats du monde."},
    {'a', "pli", "", "les genoux avant de prendre place dans la voiture."},
    {'a', "publi", "",
     "une gazette pour le collège afin de faire connaître les différentes activités."},
    {'a', "recopi", "", "sans faire de fautes la dictée de la maîtresse."},
    {'a', "remerci", "", "l'instituteur pour son aide précieuse."},
    {'a', "sci", "", "la planche en chêne pour en faire une magnifique table."},
    {'a', "ski", "", "sans combinaison par ce froid extrême."},
    {'a', "suppli", "", "le policier de ne pas verbaliser."},
};

// Family "j": -ayer verbs, radical = infinitive without "yer".
inline constexpr VerbeG1 verbesFamilleJ[] = {
    {'a', "béga", "", "parfois sous un froid glacial et pénétrant."},
    {'a', "débla", "", "le chemin encombré de détritus."},
    {'a', "déla", "", "la farine dans du lait afin de préparer les crêpes tant attendues."},
    {'a', "effra", "", "les moineaux avec le klaxon de ta voiture."},
    // "embiance" is misspelt: ambiance.
    {'a', "éga", "", "la soirée avec les amis pour mettre de l'ambiance."},
    {'a', "enra", "", "la belle mécanique en oubliant de mettre de l'huile."},
    {'a', "essa", "", "une nouvelle veste avant de l'acheter."},
    {'a', "paga", "", "dans les rapides pour diriger la frêle embarcation."},
    {'a', "pa", "", "la facture d'électricité en avance pour être tranquille."},
    {'a', "ra", "", "les mots de la liste au fur et à mesure."},
    {'a', "réessa", "", "de démarrer la vieille voiture avec la manivelle."},
    {'a', "rembla", "", "le fossé de cailloux pour traverser avec le camion."},
};

// Family "k": -oyer and -uyer verbs, radical = infinitive without "yer".
inline constexpr VerbeG1 verbesFamilleK[] = {
    {'s', "apito", "", "sur le sort de cet homme."},
    {'s', "appu", "", "sur une canne pour ne pas tomber."},
    {'s', "emplo", "", "à soigner le chaton malade et sale."},
    {'s', "ennu", "", "devant les mauvais programmes de la télévision."},
    {'s', "essu", "", "les mains sur la serviette de toilette de la salle de bain.", true},
    {'s', "netto", "", "les oreilles régulièrement pour ne pas avoir d'infections.", true},
    {'s', "no", "", "dans des phrases et des périphrases sans fin."},

    {'a', "appu", "", "sur la sonnette pour se faire ouvrir la porte."},
    {'a', "bro", "", "du noir sous la pluie."},
    {'a', "déplo", "", "les voiles du bateau pour prendre le large."},
    {'a', "emplo", "", "un menuisier pour construire ma cabane."},
    {'a', "essu", "", "les assiettes avant de les mettre sur la table."},
    {'a', "larmo", "", "en regardant le film bouleversant."},
    {'a', "netto", "", "les jumelles avec un chiffon doux."},
    {'a', "no", "", "son chagrin en allant au cinéma."},
    {'a', "plo", "", "sous le poids du chargement."},
    {'a', "tuto", "", "le père de Martin sans le faire exprès."},
    {'a', "vouvo", "", "l'ami de Corine par respect."},
};

// Family "l": envoyer and renvoyer, radical = infinitive without "oyer".
inline constexpr VerbeG1 verbesFamilleL[] = {
    {'a', "env", "", "une lettre au correspondant en Angleterre."},
    {'a', "renv", "", "la balle de tennis le plus fort possible."},
};
