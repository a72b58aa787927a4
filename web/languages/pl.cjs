// Teksty strony po polsku. Budowa i zasady: zob. en.cjs.
//
// Słowniczek:
// - zrzut: plik, który programator odczytał ze starego układu 4 MiB
// - obraz: plik 16 MiB, który strona tworzy ze zrzutu
// - układ: układ pamięci flash, stary (4 MiB) lub nowy (16 MiB)
// - programator: urządzenie, które odczytuje i zapisuje układ
// - odczyt kontrolny: plik odczytany z nowego układu po jego zaprogramowaniu
// - dane kalibracyjne: własne dane radia, w ostatnich 64 KiB zrzutu
'use strict';
module.exports = {
  code: 'pl',
  name: 'Polski',
  sameAsEnglish: ['imageEnd'],
  texts: {
    sentenceGap: ' ',
    quoted: '\u201e{name}\u201d',
    bytes: { one: '{count} bajt', few: '{count} bajty', many: '{count} bajtów', other: '{count} bajta' },
    language: 'Język',
    intro: 'Poszerza zrzut układu flash 4\u00a0MiB do obrazu 16\u00a0MiB dla większego układu: pierwsze ' +
      '4\u00a0MiB bez 64\u00a0KiB zrzutu zostają na początku, jego ostatnie 64\u00a0KiB przechodzą na sam ' +
      'koniec, a 12\u00a0MiB pomiędzy to bajty zerowe. Wszystko dzieje się na tej stronie, która działa ' +
      'też bez sieci: zrzut nie jest nigdzie wysyłany.',
    dumpLabel: 'Zrzut układu 4\u00a0MiB',
    noDumpYet: 'Nie wybrano jeszcze zrzutu.',
    dropHint: 'albo upuść zrzut tutaj, albo dotknij tutaj, aby go wybrać',
    outputLabel: 'Nazwa obrazu 16\u00a0MiB (opcjonalnie)',
    outputHelp: 'Pozostawiona pusta to nazwa zrzutu z _128 przed jej ostatnimi czterema bajtami: z ' +
      'board.bin powstaje board_128.bin.',
    widen: 'Poszerz',
    pickAnother: 'Wybierz inny plik',
    widenFirstPart: 'Poszerz pierwsze 4\u00a0MiB',
    widenAnyway: 'Poszerz mimo to',
    resultHeading: 'Obraz 16\u00a0MiB',
    save: 'Zapisz {name}',
    imageEnd: '0x1000000 (16\u00a0MiB)',
    legendHead: '`0x000000`\u2013`0x3EFFFF`: pierwsze 4032\u00a0KiB pliku {dump}, bez zmian',
    legendGap: '`0x3F0000`\u2013`0xFEFFFF`: 12\u00a0MiB bajtów zerowych',
    legendTail: '`0xFF0000`\u2013`0xFFFFFF`: ostatnie 64\u00a0KiB pliku {dump} (w nim `0x3F0000`\u2013`0x3FFFFF`)',
    legendTailOfLonger: '`0xFF0000`\u2013`0xFFFFFF`: ostatnie 64\u00a0KiB pierwszych 4\u00a0MiB pliku {dump} ' +
      '(w nim `0x3F0000`\u2013`0x3FFFFF`)',
    checksumOf: 'SHA-256 pliku {name}',
    computing: 'obliczanie\u2026',
    notComputed: '(nie obliczono dla pliku o rozmiarze {size})',
    notReadAgain: '(nie udało się ponownie odczytać pliku)',
    readBackHelp: 'Po zaprogramowaniu nowego układu odczytaj go ponownie (na przykład ' +
      '`flashrom -p PROGRAMMER -r readback.bin`) i wybierz odczyt kontrolny poniżej, w polu \u201eOdczyt ' +
      'kontrolny nowego układu\u201d: strona porówna go z obrazem. Gdzie indziej ' +
      '`sha256sum readback.bin` w Linuksie (`shasum -a 256 readback.bin` w macOS) lub ' +
      '`Get-FileHash readback.bin` w PowerShellu musi wypisać sumę SHA-256 obrazu podaną wyżej.',
    compareHeading: 'Porównaj odczyty',
    compareIntro: 'Odczytaj stary układ dwa razy i porównaj oba odczyty, zanim poszerzysz jeden z nich: ' +
      'luźny klips daje odczyty, które się różnią. Po zaprogramowaniu nowego układu porównaj jego ' +
      'odczyt kontrolny z obrazem. Nic nie jest wysyłane.',
    secondReadLabel: 'Kolejny odczyt starego układu',
    secondReadWaiting: 'Porównywany ze zrzutem, gdy oba będą wybrane.',
    readBackLabel: 'Odczyt kontrolny nowego układu',
    readBackWaiting: 'Porównywany z obrazem, gdy oba będą dostępne.',
    footer: 'romstretcher {version}, licencja MIT.',

    picked: 'Wybrano: {name}, {size}.',
    othersIgnored: {
      one: 'Pominięto {count} inny plik upuszczony razem z nim: upuszczaj po jednym zrzucie.',
      few: 'Pominięto {count} inne pliki upuszczone razem z nim: upuszczaj po jednym zrzucie.',
      many: 'Pominięto {count} innych plików upuszczonych razem z nim: upuszczaj po jednym zrzucie.',
      other: 'Pominięto {count} innego pliku upuszczonego razem z nim: upuszczaj po jednym zrzucie.',
    },
    droppedFolder: 'Upuszczono: folder {name}.',
    folderRefused: '{name} to folder, a folder nie jest zrzutem.',
    folderAdvice: 'Upuść sam plik zrzutu albo go wybierz.',
    noDump: 'Najpierw wybierz zrzut albo upuść go na stronę.',
    widening: 'Poszerzanie {name}\u2026',
    ready: 'Plik {image} jest gotowy: obraz 16\u00a0MiB ({size}) zrzutu {dump}.',
    toolEnded: 'romstretcher zakończył działanie ze statusem {status}.',
    pageFailed: 'Strona zawiodła, nie z winy zrzutu. Wczytaj stronę ponownie i poszerz zrzut jeszcze ' +
      'raz; jeśli znów zawiedzie, zgłoś, proszę, wiersz poniżej.',

    cutSplitsALetter: {
      one: 'Od nazwy {name} nie da się odciąć {count} bajtu z końca bez rozdzielenia znaku. Podaj nazwę ' +
        'obrazu powyżej i poszerz ponownie.',
      few: 'Od nazwy {name} nie da się odciąć {count} bajtów z końca bez rozdzielenia znaku. Podaj nazwę ' +
        'obrazu powyżej i poszerz ponownie.',
      many: 'Od nazwy {name} nie da się odciąć {count} bajtów z końca bez rozdzielenia znaku. Podaj ' +
        'nazwę obrazu powyżej i poszerz ponownie.',
      other: 'Od nazwy {name} nie da się odciąć {count} bajta z końca bez rozdzielenia znaku. Podaj ' +
        'nazwę obrazu powyżej i poszerz ponownie.',
    },
    nameIsTheDumps: 'Nazwa obrazu {name} to nazwa samego zrzutu: obraz potrzebuje własnej.',
    nameTooLong: 'Nazwa obrazu {name} ma {size}, a przeglądarki zapisują plik pod nazwą mającą ' +
      'najwyżej {most} bajtów.',
    nameHoldsSlash: 'Nazwa obrazu {name} zawiera \u201e/\u201d, a pobrany plik nie trafia do żadnego folderu.',
    nameHasEdgeSpaces: 'Nazwa obrazu {name} zaczyna się lub kończy spacją, którą przeglądarki usuwają.',
    nameBeginsWithDot: 'Nazwa obrazu {name} zaczyna się kropką, którą przeglądarki usuwają.',
    nameEndsWithDot: 'Nazwa obrazu {name} kończy się kropką, którą przeglądarki usuwają.',
    nameHoldsControl: 'Nazwa obrazu {name} zawiera znak sterujący {code}, który przeglądarki zastępują.',
    nameHoldsLetter: 'Nazwa obrazu {name} zawiera {letter}, który przeglądarki zastępują.',
    giveAnotherName: 'Podaj inną nazwę powyżej.',
    derivedNameAdvice: 'Powstała z nazwy zrzutu: podaj inną nazwę powyżej i poszerz ponownie.',
    shortDump: 'Plik {name} ma {size}; zrzut układu 4\u00a0MiB ma {dumpSize}. Odczytaj układ ponownie, ' +
      'z programatorem ustawionym na właściwy układ, i poszerz ten zrzut.',
    nameTooShort: {
      one: 'Nazwa krótsza niż {count} bajt nie daje nazwy obrazu: wpisz nazwę obrazu w polu \u201eNazwa ' +
        'obrazu 16\u00a0MiB\u201d i poszerz ponownie.',
      few: 'Nazwa krótsza niż {count} bajty nie daje nazwy obrazu: wpisz nazwę obrazu w polu \u201eNazwa ' +
        'obrazu 16\u00a0MiB\u201d i poszerz ponownie.',
      many: 'Nazwa krótsza niż {count} bajtów nie daje nazwy obrazu: wpisz nazwę obrazu w polu ' +
        '\u201eNazwa obrazu 16\u00a0MiB\u201d i poszerz ponownie.',
      other: 'Nazwa krótsza niż {count} bajta nie daje nazwy obrazu: wpisz nazwę obrazu w polu ' +
        '\u201eNazwa obrazu 16\u00a0MiB\u201d i poszerz ponownie.',
    },

    notADump: '{name} nie jest zrzutem układu 4\u00a0MiB.',
    sixteenMiB: 'Plik {name} ma {size}, czyli 16\u00a0MiB: najpewniej to obraz już poszerzony. Poszerzony ' +
      'ponownie, zachowałby tylko pierwsze 4\u00a0MiB, a jego ostatnie 64\u00a0KiB, w których płyta ' +
      'trzyma własne dane, przepadłyby. Wybierz zamiast niego zrzut układu 4\u00a0MiB.',
    longer: 'Plik {name} ma {size}; zrzut układu 4\u00a0MiB ma {dumpSize}. Poszerzone zostałyby tylko ' +
      'jego pierwsze 4\u00a0MiB, jak w wierszu poleceń, a na końcu obrazu znalazłyby się jego bajty ' +
      '0x3F0000\u20130x3FFFFF, a nie jego własny koniec. Poszerz go tylko wtedy, gdy jego pierwsze ' +
      '4\u00a0MiB to zrzut układu.',
    changed: 'Plik {name} zmienił się na dysku po wybraniu.',
    changedAdvice: 'Wybierz go ponownie, aby strona odczytała to, co jest tam teraz.',
    gone: 'Pliku {name} nie ma już tam, gdzie go wybrano.',
    goneAdvice: 'Po wybraniu został przeniesiony, przemianowany lub usunięty: wybierz go ponownie tam, ' +
      'gdzie jest teraz.',
    unreadable: 'Nie udało się odczytać pliku {name}.',
    unreadableAdvice: 'Przeglądarce odmówiono dostępu do pliku: może jest otwarty w programie ' +
      'programatora albo leży na dysku, którego już nie ma. Zamknij to, co go trzyma, albo skopiuj go ' +
      'gdzie indziej, i wybierz go ponownie.',

    failedRead: '{name} wygląda na nieudany odczyt.',
    allBytesFF: 'Każdy bajt pliku {name} to {value}: układ w ogóle nie odpowiedział, najpewniej dlatego, ' +
      'że klips nie dotyka wszystkich nóżek albo układ nie miał zasilania. Sprawdź klips i jego styki, ' +
      'potem odczytaj układ ponownie i porównaj oba odczyty poniżej.',
    allBytes00: 'Każdy bajt pliku {name} to {value}: linia danych układu była ściągnięta do stanu ' +
      'niskiego, najpewniej przez klips albo przez płytę wokół układu. Sprawdź klips i jego styki, ' +
      'potem odczytaj układ ponownie i porównaj oba odczyty poniżej.',
    allBytesSame: 'Każdy bajt pliku {name} to {value}: żaden układ tego nie zawiera, odczyt się nie ' +
      'udał. Sprawdź klips i jego styki, potem odczytaj układ ponownie i porównaj oba odczyty poniżej.',
    repeats: 'Plik {name} powtarza się co {mebibytes}\u00a0MiB: układ {mebibytes}\u00a0MiB odczytany jako ' +
      'układ 4\u00a0MiB odpowiada znów od swojego początku. Sprawdź oznaczenie układu i jego rozmiar: ' +
      'ten układ danych jest dla układu 4\u00a0MiB. Jeśli układ ma 4\u00a0MiB, ustaw na niego ' +
      'programator i odczytaj go ponownie.',
    emptyTail: 'Ostatnie 64\u00a0KiB pliku {name} (0x3F0000\u20130x3FFFFF) to same 0xFF. Właśnie ten blok ' +
      'przechodzi na koniec nowego układu, a w routerach, dla których jest ten układ danych, zawiera ' +
      'dane kalibracyjne radia: bez nich nowy układ uruchomi się bez działającego radia. Odczytaj ' +
      'układ ponownie i porównaj oba odczyty poniżej; jeśli się zgadzają, zachowaj stary układ, ' +
      'którego danych nie ma w tym zrzucie.',

    regionHead: 'zachowanym początku (0x000000\u20130x3EFFFF)',
    regionDumpTail: 'ostatnich 64\u00a0KiB, które przechodzą na koniec (0x3F0000\u20130x3FFFFF)',
    regionPastDump: 'części za pierwszymi 4\u00a0MiB, która nie jest poszerzana',
    regionGap: 'luce zer (0x3F0000\u20130xFEFFFF)',
    regionImageTail: 'przeniesionych ostatnich 64\u00a0KiB (0xFF0000\u20130xFFFFFF)',
    regionPastImage: 'części za 16\u00a0MiB',
    awaitingDump: 'Wybrano {name}; zostanie porównany ze zrzutem, gdy ten będzie.',
    awaitingImage: 'Wybrano {name}; zostanie porównany z obrazem, gdy ten będzie.',
    otherSize: 'Plik {name} ma {size}, a {reference} ma {referenceSize}: odczyt innego rozmiaru, nie ' +
      'porównano.',
    secondReadOtherSize: 'Ustaw programator na ten sam układ dla obu odczytów.',
    readBackOtherSize: 'Odczyt kontrolny innego rozmiaru oznacza, że programator nie odczytał całego ' +
      'nowego układu: ustaw go na układ 16\u00a0MiB i odczytaj układ ponownie.',
    comparing: 'Porównywanie {name} z {reference}\u2026',
    compareUnreadable: 'Nie udało się odczytać pliku {name}: wybierz go ponownie.',
    identical: 'Pliki {name} i {reference} są identyczne: wszystkie bajty ({size}) są takie same.',
    secondReadIdentical: 'Stary układ odczytuje się dwa razy tak samo: poszerz zrzut.',
    readBackIdentical: 'Nowy układ zawiera obraz.',
    differs: 'Plik {name} różni się od {reference}: różnice obejmują {size}. Pierwsza jest pod ' +
      'adresem {offset}, w {region}.',
    secondReadDiffers: 'Stary układ odczytuje się za każdym razem inaczej: sprawdź klips i jego styki, ' +
      'odczytaj układ ponownie i poszerzaj tylko zrzut, co do którego zgadzają się dwa odczyty.',
    readBackDiffers: 'Zaprogramuj nowy układ obrazem ponownie i znów go odczytaj.',
  },
};
