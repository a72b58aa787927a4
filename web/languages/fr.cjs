// Les textes de la page en français. Structure et règles : voir en.cjs.
// Typographie : espace insécable (\u00a0) avant « : » et à l’intérieur des
// guillemets, fine insécable (\u202f) avant « ; », « ! » et « ? ».
//
// Glossaire :
// - dump : le fichier que le programmateur a lu dans l'ancienne puce de 4 Mio
// - image : le fichier de 16 Mio que la page fait du dump
// - puce : la puce flash, ancienne (4 Mio) ou nouvelle (16 Mio)
// - programmateur : l'appareil qui lit et programme une puce
// - relecture : le fichier lu dans la nouvelle puce une fois programmée
// - données d'étalonnage : les données propres à la radio, dans les 64 derniers Kio du dump
'use strict';
module.exports = {
  code: 'fr',
  name: 'Français',
  quotes: ['\u00ab\u00a0', '\u00a0\u00bb'],
  apostrophe: '\u2019',
  address: 'vous',
  glossary: {
    chip: 'puce',
    clip: 'pince',
    programmer: 'programmateur',
    read: 'lire, la lecture',
    write: 'programmer, la programmation',
    save: 'enregistrer',
    verify: 'relire, la relecture',
    powerOff: 'couper l’alimentation',
    plugIn: 'brancher',
    board: 'carte',
    pin: 'broche',
    layout: 'disposition',
  },
  ruledOut: {
    '[ÉéEe]cri(?:re|vez|t|te|ts|tes|vant)(?!\\p{L})': 'une puce se programme, elle ne s’écrit pas',
    '(?<!autorisation d’)[ÉéEe]criture': 'la programmation d’une puce',
    '[Pp]atte': 'la broche',
    '[Cc]onnectez-vous': 'se connecter, c’est ouvrir une session : le programmateur, on le reconnecte',
  },
  texts: {
    sentenceGap: ' ',
    language: 'Langue',
    intro: 'Élargit le dump d’une puce flash de 4\u00a0Mio en l’image de 16\u00a0Mio d’une puce plus grande\u00a0: les 4\u00a0Mio ' +
      'moins 64\u00a0Kio du début du dump restent au début, ses 64\u00a0Kio de fin passent tout à la fin, et les ' +
      '12\u00a0Mio entre les deux sont des octets nuls. Tout se passe dans cette page, qui marche hors ligne\u00a0: ' +
      'le dump n’est envoyé nulle part.',
    dumpLabel: 'Dump de la puce de 4\u00a0Mio',
    noDumpYet: 'Aucun dump choisi pour le moment.',
    chooseFile: 'Choisir un fichier',
    dropHint: 'ou déposez le dump ici, ou touchez ici pour le choisir',
    outputLabel: 'Nom de l’image de 16\u00a0Mio (facultatif)',
    outputHelp: 'Laissé vide, c\u2019est le nom du dump avec _128 avant ses quatre derniers octets\u00a0: ' +
      'board.bin donne board_128.bin.',
    widen: 'Élargir',
    pickAnother: 'Choisir un autre fichier',
    widenFirstPart: 'Élargir ses 4\u00a0premiers Mio',
    widenAnyway: 'Élargir quand même',
    resultHeading: 'L’image de 16\u00a0Mio',
    save: 'Enregistrer {name}',
    imageEnd: '0x1000000 (16\u00a0Mio)',
    legendHead: '`0x000000`\u2013`0x3EFFFF`\u00a0: les 4032 premiers Kio de {dump}, tels quels',
    legendGap: '`0x3F0000`\u2013`0xFEFFFF`\u00a0: 12\u00a0Mio d’octets nuls',
    legendTail: '`0xFF0000`\u2013`0xFFFFFF`\u00a0: les 64 derniers Kio de {dump} (ses ' +
      '`0x3F0000`\u2013`0x3FFFFF`)',
    legendTailOfLonger: '`0xFF0000`\u2013`0xFFFFFF`\u00a0: les 64 derniers Kio des 4 premiers Mio de ' +
      '{dump} (ses `0x3F0000`\u2013`0x3FFFFF`)',
    checksumOf: 'SHA-256 de {name}',
    computing: 'calcul en cours\u2026',
    notComputed: "(non calculé pour un fichier de {size})",
    notReadAgain: '(le fichier n’a pas pu être relu)',
    readBackHelp: 'Après avoir programmé la nouvelle puce, relisez-la (par exemple `flashrom -p <programmateur> -r ' +
      'readback.bin`) et choisissez la relecture ci-dessous, sous «\u00a0Relecture de la nouvelle puce\u00a0»\u00a0: la ' +
      'page la compare à l’image. Ailleurs, `sha256sum readback.bin` sous Linux (`shasum -a 256 ' +
      'readback.bin` sous macOS), ou `Get-FileHash readback.bin` dans PowerShell, doit afficher le SHA-256 ' +
      'de l’image donné plus haut.',
    compareHeading: 'Comparer des lectures',
    compareIntro: 'Lisez l’ancienne puce deux fois et comparez les deux lectures avant d’en élargir une\u00a0: une pince ' +
      'mal serrée donne des lectures qui diffèrent. Après avoir programmé la nouvelle puce, comparez sa ' +
      'relecture avec l’image. Rien n’est envoyé.',
    secondReadLabel: 'Autre lecture de l’ancienne puce',
    secondReadWaiting: 'Comparée au dump dès que les deux sont choisis.',
    readBackLabel: 'Relecture de la nouvelle puce',
    readBackWaiting: 'Comparée à l’image dès que les deux sont là.',
    footer: 'romstretcher {version}, licence MIT.',

    picked: 'Choisi\u00a0: {name}, {size}.',
    othersIgnored: {
      one: 'L’autre fichier déposé avec lui a été ignoré\u00a0: déposez un seul dump à la fois.',
      many: 'Les {count} autres fichiers déposés avec lui ont été ignorés\u00a0: déposez un seul dump à la fois.',
      other: 'Les {count} autres fichiers déposés avec lui ont été ignorés\u00a0: déposez un seul dump à la fois.',
    },
    droppedFolder: 'Déposé\u00a0: le dossier {name}.',
    folderRefused: '{name} est un dossier, et un dossier n’est pas un dump.',
    folderAdvice: 'Déposez le fichier du dump lui-même, ou choisissez-le.',
    noDump: 'Choisissez d’abord un dump, ou déposez-en un sur la page.',
    widening: 'Élargissement de {name}\u2026',
    ready: '{image} est prêt\u00a0: l’image de 16\u00a0Mio ({size}) de {dump}.',
    toolEnded: 'romstretcher s’est terminé avec le code {status}.',

    cutSplitsALetter: {
      one: 'Le nom {name} ne peut pas être coupé de {count}\u00a0octet à sa fin sans couper un caractère en deux. ' +
        'Donnez le nom de l’image ci-dessus et élargissez à nouveau.',
      many: 'Le nom {name} ne peut pas être coupé de {count} d’octets à sa fin sans couper un caractère en deux. ' +
        'Donnez le nom de l’image ci-dessus et élargissez à nouveau.',
      other: 'Le nom {name} ne peut pas être coupé de {count}\u00a0octets à sa fin sans couper un caractère en deux. ' +
        'Donnez le nom de l’image ci-dessus et élargissez à nouveau.',
    },
    nameIsTheDumps: 'Le nom d’image {name} est le nom du dump lui-même\u00a0: l’image a besoin du sien.',
    nameTooLong: 'Le nom d’image {name} fait {size}, et les navigateurs enregistrent un fichier sous un nom de ' +
      '{most}\u00a0octets au plus.',
    nameHoldsSlash: 'Le nom d’image {name} contient une «\u00a0/\u00a0», et un téléchargement ne va dans aucun dossier.',
    nameHasEdgeSpaces: 'Le nom d’image {name} commence ou finit par une espace, que les navigateurs retirent.',
    nameBeginsWithDot: 'Le nom d’image {name} commence par un point, que les navigateurs retirent.',
    nameEndsWithDot: 'Le nom d’image {name} finit par un point, que les navigateurs retirent.',
    nameHoldsControl: 'Le nom d’image {name} contient le caractère de contrôle {code}, que les navigateurs remplacent.',
    nameHoldsLetter: 'Le nom d’image {name} contient {letter}, que les navigateurs remplacent.',
    giveAnotherName: 'Donnez un autre nom ci-dessus.',
    derivedNameAdvice: 'Il est tiré du nom du dump\u00a0: donnez un autre nom ci-dessus et élargissez à nouveau.',
    shortDump: '{name} fait {size}\u202f; le dump d\u2019une puce de 4\u00a0Mio fait {dumpSize}. Relisez la ' +
      'puce, avec le programmateur réglé sur la bonne puce, et élargissez ce dump-là.',
    nameTooShort: {
      one: 'Un nom de moins de {count}\u00a0octet ne donne aucun nom d’image\u00a0: tapez le nom de l’image dans le champ ' +
        '«\u00a0Nom de l’image de 16\u00a0Mio\u00a0» et élargissez à nouveau.',
      many: 'Un nom de moins de {count} d’octets ne donne aucun nom d’image\u00a0: tapez le nom de l’image dans le ' +
        'champ «\u00a0Nom de l’image de 16\u00a0Mio\u00a0» et élargissez à nouveau.',
      other: 'Un nom de moins de {count}\u00a0octets ne donne aucun nom d’image\u00a0: tapez le nom de l’image dans le ' +
        'champ «\u00a0Nom de l’image de 16\u00a0Mio\u00a0» et élargissez à nouveau.',
    },

    notADump: '{name} n’est pas le dump d’une puce de 4\u00a0Mio.',
    sixteenMiB: "{name} fait {size}, soit 16\u00a0Mio\u00a0: très probablement une image déjà élargie. " +
      'Élargie à nouveau, seuls ses 4 premiers Mio seraient gardés, et ses 64 derniers Kio, où une ' +
      'carte garde ses propres données, seraient perdus. Choisissez plutôt le dump de la puce de 4\u00a0Mio.',
    longer: '{name} fait {size}\u202f; le dump d’une puce de 4\u00a0Mio fait {dumpSize}. Seuls ses 4 premiers Mio seraient ' +
      'élargis, comme en ligne de commande, et la fin de l’image contiendrait ses octets ' +
      '0x3F0000\u20130x3FFFFF, pas sa propre fin. Ne l’élargissez que si ses 4 premiers Mio sont le dump de la ' +
      'puce.',
    unreadable: '{name} n’a pas pu être lu.',
    unreadableAdvice: 'Le fichier a été refusé au navigateur\u00a0: il est peut-être ouvert dans le logiciel du programmateur, ' +
      'ou sur un disque qui n’est plus là. Fermez ce qui le retient, ou copiez-le ailleurs, et ' +
      'choisissez-le à nouveau.',

    failedRead: "{name} ressemble à une lecture qui a échoué.",
    allBytesFF: 'Chaque octet de {name} vaut {value}\u00a0: la puce n’a pas répondu du tout, très probablement parce que ' +
      'la pince ne touche pas toutes les broches ou que la puce n’était pas alimentée. Vérifiez la pince ' +
      'et ses contacts, puis relisez la puce et comparez les deux lectures ci-dessous.',
    allBytes00: 'Chaque octet de {name} vaut {value}\u00a0: une ligne de données de la puce était maintenue à l’état bas, ' +
      'très probablement par la pince ou par la carte autour de la puce. Vérifiez la pince et ses ' +
      'contacts, puis relisez la puce et comparez les deux lectures ci-dessous.',
    allBytesSame: "Chaque octet de {name} vaut {value}\u00a0: aucune puce ne contient cela, la lecture " +
      'a échoué. Vérifiez la pince et ses contacts, puis relisez la puce et comparez les deux ' +
      'lectures ci-dessous.',
    repeats: '{name} se répète tous les {mebibytes}\u00a0Mio\u00a0: une puce de {mebibytes}\u00a0Mio lue ' +
      'comme une puce de 4\u00a0Mio répond à nouveau depuis son début. Vérifiez le marquage de la puce ' +
      'et sa taille\u00a0: cette disposition est faite pour une puce de 4\u00a0Mio. Si la puce fait ' +
      '4\u00a0Mio, réglez le programmateur sur elle et relisez-la.',
    emptyTail: 'Les 64 derniers Kio de {name} (0x3F0000\u20130x3FFFFF) valent tous {value}. Ce bloc est celui qui passe ' +
      'à la fin de la nouvelle puce, et sur les routeurs pour lesquels cette disposition est faite, il ' +
      'contient les données d’étalonnage de la radio\u00a0: sans elles, la nouvelle puce démarre sans radio qui ' +
      'fonctionne. Relisez la puce et comparez les deux lectures ci-dessous\u202f; si elles concordent, gardez ' +
      'l’ancienne puce, dont les données ne sont pas dans ce dump.',

    awaitingDump: '{name} est choisi\u202f; il sera comparé au dump dès qu’il y en aura un.',
    awaitingImage: '{name} est choisi\u202f; il sera comparé à l’image dès qu’il y en aura une.',
    otherSize: '{name} fait {size}, et {reference} {referenceSize}\u00a0: une lecture d’une autre taille, non comparée.',
    secondReadOtherSize: 'Réglez le programmateur sur la même puce pour les deux lectures.',
    readBackOtherSize: 'Une relecture d’une autre taille signifie que le programmateur n’a pas lu toute la nouvelle puce\u00a0: ' +
      'réglez-le sur la puce de 16\u00a0Mio et relisez-la.',
    comparing: 'Comparaison de {name} avec {reference}\u2026',
    compareUnreadable: '{name} n’a pas pu être lu\u00a0: choisissez-le à nouveau.',
    identical: '{name} et {reference} sont identiques\u00a0: les {size} sont tous les mêmes.',
    readBackIdentical: 'La nouvelle puce contient l’image.',
    pageFailed: 'Un problème est survenu dans la page elle-même, pas dans le dump. Rechargez la page et ' +
      'élargissez de nouveau le dump ; si le problème revient, merci de signaler la ligne ' +
      'ci-dessous.',
    changed: '{name} a été modifié sur le disque, ou déplacé, renommé ou supprimé, après avoir été choisi.',
    changedAdvice: 'Choisissez-le à nouveau là où il se trouve maintenant, pour que la page lise ce qu’il ' +
      'contient à présent.',
    tooLongToCompare: '{name} n’est pas comparé\u00a0: le dump {reference} fait {size}, trop pour être lu en ' +
      'entier dans la page. Comparez les deux fichiers avec `cmp` sous Linux et macOS, ou avec `fc ' +
      '/b` sous Windows.',
    readBackIsFourMiB: 'Une relecture de 4\u00a0Mio est très probablement le dump de l’ancienne puce, ou une ' +
      'lecture faite avec le programmateur encore réglé sur l’ancienne puce\u00a0: réglez-le sur ' +
      'la puce de 16\u00a0Mio et relisez la nouvelle puce.',
    secondReadIsTheDump: '{name} est le dump lui-même, choisi une seconde fois\u00a0: ce n’est pas une seconde lecture de la puce. Relisez l’ancienne puce dans un nouveau fichier, et choisissez celui-ci ici.',
    secondReadIdentical: 'Les deux lectures de l’ancienne puce concordent\u00a0: élargissez le dump.',
    secondReadNotFourMiB: 'Elles concordent, mais elles font {size}, et le dump d’une puce de 4\u00a0Mio fait {dumpSize}\u00a0: aucune n’est une lecture complète de l’ancienne puce. Réglez le programmateur sur l’ancienne puce et relisez-la.',
    secondReadStillNoAnswer: 'Les deux lectures ont échoué de la même façon\u00a0: chaque octet vaut ' +
      '{value}, la puce ne répond donc toujours pas. Vérifiez la pince et ses contacts, ' +
      'l’alimentation de la puce et sa taille, puis relisez-la ; n’élargissez aucune des deux ' +
      'lectures.',
    secondReadStillHeldLow: 'Les deux lectures ont échoué de la même façon\u00a0: chaque octet vaut {value}, ' +
      'une ligne de données de la puce est donc toujours maintenue à l’état bas. Vérifiez la pince ' +
      'et ses contacts, puis relisez la puce ; n’élargissez aucune des deux lectures.',
    secondReadBothRepeat: 'Les deux lectures se répètent tous les {mebibytes}\u00a0Mio\u00a0: la puce fait ' +
      'très probablement {mebibytes}\u00a0Mio, ou le programmateur est réglé sur une autre puce. ' +
      'Vérifiez le marquage de la puce, réglez le programmateur sur elle et relisez-la\u00a0: ' +
      'cette disposition est faite pour une puce de 4\u00a0Mio.',
    secondReadBothEmptyTail: 'Dans les deux lectures, chaque octet des 64 derniers Kio vaut {value}, là où ' +
      'doivent se trouver les données d’étalonnage de la radio\u00a0: les données de l’ancienne ' +
      'puce ne sont pas dans ce dump. Gardez l’ancienne puce ; une nouvelle puce faite de ce dump ' +
      'démarrerait sans radio qui fonctionne.',
    differs: {
      one: '{name} diffère de {reference} sur {count}\u00a0octet.',
      many: '{name} diffère de {reference} sur {count} d’octets.',
      other: '{name} diffère de {reference} sur {count}\u00a0octets.',
    },
    firstInHead: 'Le premier octet différent est à {offset}, dans le début conservé (0x000000–0x3EFFFF).',
    firstInDumpTail: 'Le premier octet différent est à {offset}, dans les 64 derniers Kio, qui passent à la ' +
      'fin (0x3F0000–0x3FFFFF).',
    firstPastDump: 'Le premier octet différent est à {offset}, après les 4 premiers Mio, dans une partie qui n’est pas élargie.',
    firstInGap: 'Le premier octet différent est à {offset}, dans la zone de zéros (0x3F0000–0xFEFFFF).',
    firstInImageTail: 'Le premier octet différent est à {offset}, dans les 64 derniers Kio déplacés ' +
      '(0xFF0000–0xFFFFFF).',
    firstPastImage: 'Le premier octet différent est à {offset}, après les 16 premiers Mio.',
    secondReadDiffers: 'Les lectures de l’ancienne puce diffèrent d’une fois à l’autre\u00a0: vérifiez la ' +
      'pince et ses contacts, relisez la puce, et n’élargissez qu’un dump sur lequel deux lectures ' +
      'concordent.',
    readBackDiffers: 'Programmez de nouveau l’image sur la nouvelle puce, puis relisez-la.',
    programmerHeading: 'Lire et programmer les puces depuis cette page',
    programmerIntro: 'Avec un CH341A ou un programmateur serprog branché, la page lit deux fois l’ancienne puce, élargit ' +
      'la lecture, puis programme la nouvelle puce et la relit, sans rien à installer.',
    fileRouteHeading: 'Ou élargir un dump lu ailleurs',
    connectCh341a: 'Connecter un CH341A',
    connectSerprog: 'Connecter un programmateur serprog',
    readOld: 'Lire deux fois l’ancienne puce',
    writeNew: 'Programmer la nouvelle puce',
    writeAnyway: 'Programmer cette image quand même',
    cancelWrite: 'Annuler',
    programmerNeedsChromium: 'Ce navigateur ne peut pas accéder à un programmateur\u00a0: ouvrez cette page dans Chrome ou Edge, ' +
      'depuis un fichier, depuis localhost ou en https, ou lisez les puces ailleurs et élargissez le dump ' +
      'plus bas.',
    programmerLacksWebUsb: 'Ce navigateur accède à un programmateur serprog mais pas un CH341A\u00a0: pour un CH341A, ouvrez cette ' +
      'page dans Chrome ou Edge.',
    programmerLacksWebSerial: 'Ce navigateur accède à un CH341A mais pas un programmateur serprog\u00a0: pour une carte serprog, ouvrez ' +
      'cette page dans Chrome ou Edge.',
    programmerNeedsSecureContext: 'En simple http depuis une autre machine, le navigateur refuse le programmateur à cette page\u00a0: ' +
      'ouvrez-la depuis un fichier, depuis localhost ou en https, dans Chrome ou Edge, ou lisez les puces ' +
      'ailleurs et élargissez le dump plus bas.',
    noProgrammerChosen: 'Aucun programmateur n’a été choisi.',
    connected: 'Le programmateur est connecté.',
    connectAgain: 'Le programmateur n’est pas connecté\u00a0: branchez-le, appuyez plus haut sur «\u00a0Connecter un CH341A\u00a0» ou ' +
      '«\u00a0Connecter un programmateur serprog\u00a0», puis de nouveau sur le bouton de cette étape.',
    noChipAnswers: 'La puce répond par l’identifiant {id}, qu’aucune puce n’a\u00a0: la pince n’est sur aucune puce, elle ne ' +
      'touche pas toutes les broches, ou la puce n’est pas alimentée. Vérifiez la pince (son fil rouge sur ' +
      'la broche 1) et reconnectez le programmateur.',
    chipDataLow: 'La puce répond par l’identifiant {id}\u00a0: sa ligne de données est tenue au niveau bas, le plus ' +
      'souvent par une pince qui ne touche pas ou par la carte autour de la puce. Vérifiez la pince et ' +
      'reconnectez le programmateur.',
    chipFound: 'La puce répond par l’identifiant {id}\u00a0: {chip}, {size}.',
    chipUnknown: 'La puce répond par l’identifiant {id}, que la page ne connaît pas\u202f; elle contient {size}.',
    chipUnknownSize: 'La puce répond par l’identifiant {id}, que la page ne connaît pas, et ne dit pas sa taille.',
    chipShared: 'Plusieurs composants répondent par cet identifiant, et la page ne peut pas dire lequel c’est\u202f; elle ' +
      'n’en a pas besoin, car elle les traite tous de la même façon. Le marquage de la puce nomme le ' +
      'composant exact, que demandent une fiche technique ou un autre outil.',
    lowVoltageOnCh341a: 'C’est une puce de 1,8\u00a0V, et un CH341A pilote ses lignes en 3,3\u00a0V ou 5\u00a0V, ce qui peut l’endommager\u00a0: ' +
      'rien n’a été lu. Placez un adaptateur 1,8\u00a0V entre le CH341A et la pince, puis reconnectez le ' +
      'programmateur.',
    lowVoltage: 'C’est une puce de 1,8\u00a0V\u00a0: ne continuez que si le programmateur l’alimente en 1,8\u00a0V.',
    notTheOldSize: 'Cette puce contient {size}, et une ancienne puce {dumpSize}\u00a0: placez la pince sur l’ancienne puce.',
    readingOldFirst: 'Première lecture de l’ancienne puce\u2026',
    readingOldSecond: 'Deuxième lecture de l’ancienne puce\u2026',
    readingFirst: 'Première lecture\u00a0: {done} sur {total}, {rate}, encore {left}.',
    readingFirstStarting: 'Première lecture\u00a0: {done} sur {total}.',
    readingSecond: 'Deuxième lecture\u00a0: {done} sur {total}, {rate}, encore {left}.',
    readingSecondStarting: 'Deuxième lecture\u00a0: {done} sur {total}.',
    writing: 'Programmation\u00a0: {done} sur {total}, {rate}, encore {left}.',
    writingStarting: 'Programmation\u00a0: {done} sur {total}.',
    verifying: 'Relecture\u00a0: {done} sur {total}, {rate}, encore {left}.',
    verifyingStarting: 'Relecture\u00a0: {done} sur {total}.',
    readsDiffer: {
      one: 'Les deux lectures de l’ancienne puce diffèrent sur {count}\u00a0octet\u00a0: la pince tient mal. Les deux ' +
        'lectures peuvent encore être enregistrées plus bas\u202f; replacez la pince et relisez l’ancienne puce.',
      many: 'Les deux lectures de l’ancienne puce diffèrent sur {count} d’octets\u00a0: la pince tient mal. Les deux ' +
        'lectures peuvent encore être enregistrées plus bas\u202f; replacez la pince et relisez l’ancienne puce.',
      other: 'Les deux lectures de l’ancienne puce diffèrent sur {count}\u00a0octets\u00a0: la pince tient mal. Les deux ' +
        'lectures peuvent encore être enregistrées plus bas\u202f; replacez la pince et relisez l’ancienne puce.',
    },
    readsAgree: 'Les deux lectures de l’ancienne puce concordent\u202f; la première est élargie.',
    readsAgreeNoImage: 'Les deux lectures concordent, mais aucune image n’en a été faite\u00a0: la raison est donnée plus bas.',
    swapNow: 'Coupez l’alimentation, puis placez la pince sur la puce de 16\u00a0Mio.',
    thenWrite: 'Appuyez ensuite sur «\u00a0Programmer la nouvelle puce\u00a0»\u202f; avec un CH341A, rebranchez-le d’abord.',
    noImageToWrite: 'Il n’y a pas encore d’image à programmer\u00a0: lisez d’abord l’ancienne puce, ou élargissez un dump ' +
      'plus bas.',
    notSwapped: 'Cette puce a le même identifiant et les mêmes premiers octets que l’ancienne puce lue à l’instant\u00a0: ' +
      'elle n’a sans doute pas été échangée, et la programmer détruirait le seul original. Coupez ' +
      'l’alimentation et placez la pince sur la nouvelle puce.',
    newChipOtherSize: 'Cette puce contient {size}, et l’image {referenceSize}\u00a0: elle n’est pas programmée. Placez la pince ' +
      'sur la puce de 16\u00a0Mio.',
    protectionLocked: 'La protection des blocs de la puce est active (état {value}) et ne peut pas être levée\u00a0: sa broche ' +
      '/WP est sans doute tenue au niveau bas par la carte. Rien n’a été programmé. Soulevez cette broche ' +
      'de la carte, reliez-la au 3,3\u00a0V, ou programmez la puce hors de la carte, puis programmez-la de ' +
      'nouveau.',
    protectionCleared: 'La protection des blocs de la nouvelle puce était active (état {value})\u00a0: elle est levée pour ' +
      'programmer, et reste levée, car les mêmes bits protégeraient une autre zone sur une puce d’une ' +
      'autre taille.',
    writingNew: 'Programmation de la nouvelle puce\u2026',
    verifyingNew: 'Relecture de la nouvelle puce, pour la comparer avec l’image\u2026',
    writtenAndVerified: 'Terminé\u00a0: la nouvelle puce contient l’image, les {size} relus sont identiques. Coupez ' +
      'l’alimentation et retirez la pince\u00a0: l’appareil peut démarrer sur la nouvelle puce.',
    verifyDiffers: {
      one: 'La nouvelle puce diffère de l’image sur {count}\u00a0octet, le premier à {offset} (voir plus bas)\u00a0: ' +
        'programmez-la de nouveau et, si elle diffère encore, replacez la pince.',
      many: 'La nouvelle puce diffère de l’image sur {count} d’octets, le premier à {offset} (voir plus bas)\u00a0: ' +
        'programmez-la de nouveau et, si elle diffère encore, replacez la pince.',
      other: 'La nouvelle puce diffère de l’image sur {count}\u00a0octets, le premier à {offset} (voir plus bas)\u00a0: ' +
        'programmez-la de nouveau et, si elle diffère encore, replacez la pince.',
    },
    writeCancelled: 'Annulé\u00a0: la nouvelle puce n’est programmée qu’en partie\u202f; programmez-la de nouveau.',
    busyWhileWriting: 'La puce est restée occupée et n’a jamais fini un effacement ou une page\u00a0: la nouvelle puce n’est ' +
      'programmée qu’en partie. Coupez et rétablissez son alimentation, vérifiez la pince et programmez-la ' +
      'de nouveau.',
    busyStatusWrite: 'La puce est restée occupée après le changement de sa protection\u202f; rien d’autre n’a été programmé. ' +
      'Coupez et rétablissez son alimentation, vérifiez la pince et programmez-la de nouveau.',
    lostWhileIdentifying: 'Le programmateur a cessé de répondre, ou a été débranché, pendant que la page demandait son ' +
      'identifiant à la puce\u00a0: rien n’a été lu ni programmé. Rebranchez-le et reconnectez-le.',
    lostWhileReadingOld: 'Le programmateur a cessé de répondre, ou a été débranché, pendant la lecture de l’ancienne puce\u00a0: ' +
      'l’ancienne puce est inchangée, et chaque lecture terminée peut encore être enregistrée plus bas. ' +
      'Rebranchez-le, reconnectez-le et relisez l’ancienne puce.',
    lostWhileWriting: 'Le programmateur a cessé de répondre, ou a été débranché, pendant la programmation de la nouvelle ' +
      'puce\u00a0: la nouvelle puce n’est programmée qu’en partie\u202f; programmez-la de nouveau une fois le ' +
      'programmateur reconnecté. L’image et les lectures peuvent encore être enregistrées plus bas.',
    lostWhileVerifying: 'Le programmateur a cessé de répondre, ou a été débranché, pendant la relecture de la nouvelle ' +
      'puce\u00a0: la nouvelle puce est programmée mais pas vérifiée. Reconnectez-le et programmez-la encore\u00a0: ' +
      'chaque programmation se termine par une relecture.',
    stepsLabel: 'Les étapes de l’échange',
    stepConnect: 'Connecter',
    stepRead: 'Lire deux fois l’ancienne puce',
    stepSwap: 'Échanger les puces',
    stepWrite: 'Programmer et vérifier la nouvelle puce',
    stepDone: '(fait)',
    programmerGone: 'Le programmateur a été débranché.',
    programmerBack: 'Le programmateur est rebranché\u00a0: l’étape suivante l’utilise.',
    chipFoundNoSize: 'La puce répond par l’identifiant {id}\u00a0: {chip}.',
    chipUnknownId: 'La puce répond par l’identifiant {id}, que la page ne connaît pas.',
    sizesDisagree: 'Son identifiant donne pour taille {idSize}, et sa table SFDP {sfdpSize}\u00a0: la page ne peut pas savoir laquelle est juste, et n’en lit ni n’en programme rien. Vérifiez la pince et le marquage de la puce.',
    sizeUnknown: 'La page ne lit ni ne programme rien d’une puce dont elle ne connaît pas la taille.',
    deniedOnLinux: 'Le système refuse le CH341A au navigateur\u00a0: sous Linux, il lui faut une règle udev. Lancez `echo ' +
      '\'SUBSYSTEM=="usb", ATTRS{idVendor}=="1a86", ATTRS{idProduct}=="5512", TAG+="uaccess"\' | sudo tee ' +
      '/etc/udev/rules.d/70-ch341a.rules` puis `sudo udevadm control --reload-rules` dans un terminal, ' +
      'rebranchez le CH341A et reconnectez-le.',
    deniedOnWindows: 'Windows refuse le CH341A au navigateur\u00a0: il lui faut le pilote WinUSB. Installez-le avec Zadig ' +
      '(Options, List All Devices, le périphérique `1A86 5512`, WinUSB, Replace Driver), rebranchez le ' +
      'CH341A et reconnectez-le.',
    denied: 'Le système refuse le CH341A au navigateur\u00a0: sous Linux, il lui faut une règle udev, sous Windows le ' +
      'pilote WinUSB, comme le montre le guide. Rebranchez ensuite le CH341A et reconnectez-le.',
    interfaceClaimed: 'Un autre programme ou un pilote tient le CH341A (flashrom, le logiciel du fabricant ou un autre ' +
      'onglet de cette page)\u00a0: fermez-le, rebranchez le CH341A et reconnectez-le.',
    portUnavailableOnLinux: 'Le port série ne peut pas être ouvert\u00a0: un autre programme le tient (un terminal, flashrom ou un ' +
      'autre onglet), ou ce compte n’est pas dans le groupe `dialout`. Fermez l’autre programme, ou lancez ' +
      '`sudo usermod -aG dialout "$USER"` et ouvrez de nouveau votre session\u202f; reconnectez ensuite le ' +
      'programmateur.',
    portUnavailable: 'Le port série ne peut pas être ouvert\u00a0: un autre programme le tient (un terminal, flashrom ou un ' +
      'autre onglet). Fermez-le, puis reconnectez le programmateur.',
    notSerprog: 'Le port ne répond pas comme un programmateur serprog\u00a0: la carte porte un autre micrologiciel, ou ' +
      'fonctionne derrière un adaptateur UART à un débit que la page n’essaie pas. Installez un ' +
      'micrologiciel serprog sur la carte, puis reconnectez le programmateur.',
    notSpi: 'Cette carte serprog ne peut pas piloter une puce SPI\u00a0: son micrologiciel n’a pas de bus SPI. ' +
      'Installez-y un micrologiciel serprog avec SPI, puis reconnectez le programmateur.',
    boardRefused: 'Le programmateur a refusé une commande de la page\u00a0: la puce est peut-être en partie programmée. ' +
      'Reconnectez-le et refaites l’étape\u202f; s’il refuse encore, son micrologiciel ne fonctionne pas avec ' +
      'cette page.',
    writeNotEnabled: 'La nouvelle puce ignore l’autorisation d’écriture et n’accepte donc aucune programmation\u00a0: rien n’a ' +
      'été programmé. Vérifiez la pince\u202f; une puce qui l’ignore encore est défectueuse ou contrefaite, et ' +
      'il en faut une autre.',
    firstBlockDiffers: 'La nouvelle puce n’a pas gardé le premier bloc programmé\u00a0: relu, il diffère de l’image, et rien d’autre n’a été programmé. Elle est protégée d’une façon que la page ne connaît pas, ou défectueuse\u00a0: essayez une autre puce.',
    complementCleared: 'Le registre d’état 2 de la nouvelle puce avait CMP à 1 ({value}), ce qui protège toute la puce\u00a0: il est remis à 0 pour programmer, et y reste.',
    blockLocksCleared: 'Le registre d’état 3 de la nouvelle puce avait WPS à 1 ({value}), ce qui verrouille chaque bloc\u00a0: il est remis à 0 pour programmer, et y reste.',
    complementLocked: 'La protection de la puce dans le registre d’état 2 ou 3 ne peut pas être désactivée\u00a0: sa broche /WP est sans doute maintenue au niveau bas par la carte. Rien n’a été programmé. Soulevez cette broche de la carte, ou reliez-la au 3,3\u00a0V, ou programmez la puce hors de la carte, puis programmez-la de nouveau.',
    imageFromChip: 'L’image à programmer est {image}, faite de l’ancienne puce d’identifiant {id}, lue à {time}.',
    imageFromFile: 'L’image à programmer est {image}, faite du dump {dump}.',
    imageOfAnotherChip: 'L’image prête à programmer, {image}, a été faite avant que la page lise ou connecte une autre ' +
      'ancienne puce\u00a0: elle peut être celle d’un autre appareil. Lisez l’ancienne puce de cet appareil ou, ' +
      'si l’image est la sienne, appuyez sur «\u00a0Programmer cette image quand même\u00a0».',
    slowLine: 'À {baud} bauds, chaque lecture de l’ancienne puce prend environ {left}.',
  },
};
