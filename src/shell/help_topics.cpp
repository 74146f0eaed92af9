/*
 * Maps help numbers to fixed Czech texts and keeps the help window's state: the current number,
 * the number to go back to after a suspension, and whether workflow steps are accepted. HelpText
 * switches on the number, and every unmatched number, such as 0 or 9 through 99, falls to the
 * general text. HelpState starts inactive on topic 0. ShowTopic always replaces the current
 * number, but ShowStep does so only while active. Suspend stores the current number and
 * deactivates, so steps sent while a dialog shows its own topics are dropped. Resume shows the
 * stored number again and reactivates.
 */
#include "shell/help_topics.h"

std::string HelpText(unsigned number) {
    switch (number) {
    case 1:
        return "Zadejte identifikační název projektu.";
    case 2:
        return "Zvolíte-li použití skin INI souborů, budete pak muset jeden z nich vybrat jako "
               "inicializační, tj. ten, který bude použit po spuštění Vellumo.";
    case 3:
        return "Napište kořenovou složku do vstupního řádku. Ve výběru vám pomůže stromová "
               "struktura pod ním. Do projektu budou zahrnuty i podsložky vybrané složky.";
    case 4:
        return "Zde se nastavuje program Tomebind3 - práce s paměti, parser, jazyk, ...";
    case 5:
        return "Vyberte nejvhodnější nastavení paměti - nejlépe VirtualAlloc.";
    case 6:
        return "HTML parser upravuje HTML soubory, aby je šlo zobrazit ve VL. Upravováný jsou "
               "relativní cesty, což je nutné např. při umístění souborů v podsložkách. "
               "Nevypínejte jej!";
    case 7:
        return "Vyberte přípony souborů, které se mají vyfiltrovat - nevkládat do projektu. Do "
               "vstupního řádku vkládejte jednotlivé přípony oddělené středníkem.";
    case 8:
        return "Ostatní nastavení.";
    case 100:
        return "Soubory, které nebyly nalezeny na disku, ale jsou v projektu (měli by ste je "
               "odstranit).";
    case 101:
        return "Vyberte název a umístění elektronické publikace (EXE soubor).";
    case 102:
        return "Pracuji ...";
    case 103:
        return "Nejprve musíte vložit nějaké soubory do projektu. Můžete do něj přetáhnout i "
               "celou složku, a ta se do projektu vloží i se svými podsložkami. Soubory budou "
               "samozřejmě filtrovány.";
    case 104:
        return "Teď musíte vybrat \"první zobrazený HTML soubor (po spuštění publikace)\". "
               "Označte ho v seznamu souborů projektu a zmáčkněte příslušné tlačítku pod "
               "seznamem (nebo menu pravého tlačítka myši).";
    case 105:
        return "Teď zbývá jen provést nastavení publikace (vzhled, texty, ...), a pak můžete "
               "vytvořit výsledný EXE soubor. Projekt můžete samozřejmě kdykoliv modifikovat.";
    case 106:
        return "Nemáte otevřen žádný projekt. Buďto vytvořte nový (stisk Ctrl+N) nebo nějaký "
               "otevřete (Ctrl+O)";
    default:
        return "Zde je nápověda, případně návod stylem \"krok za krokem\".";
    }
}

// Does not look at active_, so dialog topics show even before the first showing or while
// suspended.
void HelpState::ShowTopic(unsigned topic) {
    current_ = topic;
}

// While inactive, current_ stays as it was, and false tells the caller there is nothing to
// refresh.
bool HelpState::ShowStep(unsigned step) {
    if (!active_)
        return false;
    current_ = step;
    return true;
}

// A second Suspend before Resume overwrites remembered_ with whatever number is current at that
// moment.
void HelpState::Suspend() {
    remembered_ = current_;
    active_ = false;
}

// Sets active_ whether or not the window was ever shown, so Resume before the first showing lets
// steps through.
void HelpState::Resume() {
    ShowTopic(remembered_);
    active_ = true;
}
