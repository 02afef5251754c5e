// Windows probe, built with MinGW-w64 and run under Wine by
// scripts/windows-proben.sh: what Windows' spooler says of its printers, the
// way the program asks it (PRINTER_INFO_2 Status and Attributes) and in the
// other forms it offers (PRINTER_INFO_6, EnumPrinters), then again after a
// one-page job sent through GDI as Qt sends it, with that job's own status.
//
//   drucker-zustand.exe [--auftrag]
//
// Without --auftrag nothing is printed.

#include <windows.h>
#include <winspool.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Only the PAUSED, ERROR, OFFLINE and PENDING_DELETION status bits and the WORK_OFFLINE and
// DEFAULT attribute bits get a name; any other bit shows only in the hex value.
void zeigeStatus(const char* wo, DWORD status, DWORD attribute) {
    std::printf("  %s: Status 0x%08lx", wo, static_cast<unsigned long>(status));
    if (status & PRINTER_STATUS_PAUSED)
        std::printf(" PAUSED");
    if (status & PRINTER_STATUS_ERROR)
        std::printf(" ERROR");
    if (status & PRINTER_STATUS_OFFLINE)
        std::printf(" OFFLINE");
    if (status & PRINTER_STATUS_PENDING_DELETION)
        std::printf(" PENDING_DELETION");
    // An attribute of -1 means the caller has none to show, as for PRINTER_INFO_6, which carries a
    // status alone.
    if (attribute != static_cast<DWORD>(-1)) {
        std::printf(", Attributes 0x%08lx", static_cast<unsigned long>(attribute));
        if (attribute & PRINTER_ATTRIBUTE_WORK_OFFLINE)
            std::printf(" WORK_OFFLINE");
        if (attribute & PRINTER_ATTRIBUTE_DEFAULT)
            std::printf(" DEFAULT");
    }
    std::printf("\n");
}

// Opens the printer by name and reports its level 2 status, its level 6 status and its jobs, then
// closes the handle; a failed open reports the error and asks nothing more.
void frageDrucker(const std::wstring& name) {
    HANDLE griff = nullptr;
    // OpenPrinterW takes a non-const name, so it gets a copy rather than the caller's string.
    std::wstring n = name;
    if (!OpenPrinterW(n.data(), &griff, nullptr)) {
        std::printf("  OpenPrinterW: Fehler %lu\n", GetLastError());
        return;
    }
    DWORD noetig = 0;
    // This first call, with no buffer, only reports the size level 2 needs in noetig; its result
    // is ignored.
    GetPrinterW(griff, 2, nullptr, 0, &noetig);
    // At least one byte, so data() points somewhere even when noetig stayed 0; that case then goes
    // to the error branch below.
    std::vector<BYTE> puffer(noetig ? noetig : 1);
    if (noetig && GetPrinterW(griff, 2, puffer.data(), noetig, &noetig)) {
        const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(puffer.data());
        zeigeStatus("GetPrinterW 2", info->Status, info->Attributes);
        std::printf("  GetPrinterW 2: cJobs %lu, Port %ls, Treiber %ls\n", info->cJobs,
                    info->pPortName ? info->pPortName : L"-",
                    info->pDriverName ? info->pDriverName : L"-");
    } else {
        std::printf("  GetPrinterW 2: Fehler %lu\n", GetLastError());
    }
    // Level 6 is a single DWORD, so a fixed struct holds it and no size query is needed.
    PRINTER_INFO_6 sechs{};
    if (GetPrinterW(griff, 6, reinterpret_cast<BYTE*>(&sechs), sizeof sechs, &noetig))
        zeigeStatus("GetPrinterW 6", sechs.dwStatus, static_cast<DWORD>(-1));
    else
        std::printf("  GetPrinterW 6: Fehler %lu\n", GetLastError());

    DWORD anzahl = 0;
    // Asks for up to 100 jobs from the first one at level 1, again first for the size alone.
    EnumJobsW(griff, 0, 100, 1, nullptr, 0, &noetig, &anzahl);
    std::vector<BYTE> auftraege(noetig ? noetig : 1);
    if (EnumJobsW(griff, 0, 100, 1, auftraege.data(), static_cast<DWORD>(auftraege.size()), &noetig,
                  &anzahl)) {
        std::printf("  EnumJobsW 1: %lu Auftrag/Auftraege\n", anzahl);
        // The JOB_INFO_1W records lie at the buffer's start, anzahl of them; their strings follow
        // them in the same buffer.
        const auto* job = reinterpret_cast<const JOB_INFO_1W*>(auftraege.data());
        for (DWORD i = 0; i < anzahl; ++i)
            std::printf("    Auftrag %lu \"%ls\": Status 0x%08lx\n", job[i].JobId,
                        job[i].pDocument ? job[i].pDocument : L"", job[i].Status);
    } else {
        std::printf("  EnumJobsW 1: Fehler %lu\n", GetLastError());
    }
    ClosePrinter(griff);
}

// Lists local and connected printers at level 2, showing the status each entry carries, and then
// asks each printer again through its own handle, so both views of its status appear together.
void alleDrucker() {
    DWORD noetig = 0, anzahl = 0;
    const DWORD art = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    EnumPrintersW(art, nullptr, 2, nullptr, 0, &noetig, &anzahl);
    std::vector<BYTE> puffer(noetig ? noetig : 1);
    if (!EnumPrintersW(art, nullptr, 2, puffer.data(), noetig, &noetig, &anzahl)) {
        std::printf("EnumPrintersW 2: Fehler %lu\n", GetLastError());
        return;
    }
    const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(puffer.data());
    for (DWORD i = 0; i < anzahl; ++i) {
        std::printf("EnumPrintersW 2: %ls\n", info[i].pPrinterName);
        zeigeStatus("EnumPrintersW 2", info[i].Status, info[i].Attributes);
        frageDrucker(info[i].pPrinterName);
    }
}

// One page with a line of text, as Qt's print engine sends a job: a printer
// DC, StartDoc, a page, EndDoc.
bool druckeSeite(const std::wstring& name) {
    // The WINSPOOL driver name gives a DC for the named spooler printer.
    HDC dc = CreateDCW(L"WINSPOOL", name.c_str(), nullptr, nullptr);
    if (!dc) {
        std::printf("CreateDCW: Fehler %lu\n", GetLastError());
        return false;
    }
    DOCINFOW dok{};
    dok.cbSize = sizeof dok;
    dok.lpszDocName = L"drucker-zustand";
    const int nummer = StartDocW(dc, &dok);
    // StartPage is called only when StartDocW returned a job number above 0.
    bool gut = nummer > 0 && StartPage(dc) > 0;
    if (gut) {
        // 15 is the number of characters in "drucker-zustand".
        TextOutW(dc, 100, 100, L"drucker-zustand", 15);
        gut = EndPage(dc) > 0 && EndDoc(dc) > 0;
    }
    std::printf("StartDocW: Auftrag %d, Seite und EndDoc %s\n", nummer, gut ? "gut" : "Fehler");
    DeleteDC(dc);
    return gut;
}

} // namespace

int main(int argc, char** argv) {
    const bool auftrag = argc > 1 && std::string(argv[1]) == "--auftrag";
    wchar_t standard[512];
    // Capacity in characters on the way in; GetDefaultPrinterW updates it.
    DWORD laenge = 512;
    std::wstring vorgabe;
    if (GetDefaultPrinterW(standard, &laenge)) {
        vorgabe = standard;
        std::printf("Standarddrucker: %ls\n", standard);
    } else {
        std::printf("GetDefaultPrinterW: Fehler %lu\n", GetLastError());
    }
    alleDrucker();
    // A job is sent only with --auftrag and only when a default printer was found.
    if (auftrag && !vorgabe.empty()) {
        druckeSeite(vorgabe);
        // Two seconds for the spooler to take up the job before the printer and its jobs are asked
        // again.
        Sleep(2000);
        std::printf("Nach dem Auftrag: %ls\n", vorgabe.c_str());
        frageDrucker(vorgabe);
    }
    return 0;
}
