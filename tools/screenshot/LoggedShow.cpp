/*
 * Drives the main window through a fixed recording session by calling its own operations, so the
 * lists fill as they would in use. Recording is switched on before the reports and off before the
 * EDL is made.
 */
#include "tools/screenshot/LoggedShow.h"

#include <QLineEdit>
#include <QTableWidget>

#include "capture/Main.h"
#include "controls/lbgpo.h"
#include "controls/qxkey.h"

void logShow(Main* main) {
    const char* names[] = {"Wide", "Tight", "Crowd", "Bench"};
    // A row without an item in column 1 is skipped and keeps its name.
    for (int i = 0; i < 4; ++i)
        if (QTableWidgetItem* item = main->cameraname()->item(i, 1))
            item->setText(QString::fromLatin1(names[i]));
    main->tproject()->setText(QStringLiteral("Final"));

    main->krecord_action();
    const struct {
        const char* camera;
        const char* reader;
        const char* tod;
    } show[] = {
        {"0001", "10:00:00:00", "19:30:00:00"}, {"0002", "10:00:04:12", "19:30:04:12"},
        {"0002", "10:00:06:00", "19:30:06:00"}, {"0004", "10:00:09:20", "19:30:09:20"},
        {"0005", "10:00:11:05", "19:30:11:05"}, {"0001", "10:00:15:00", "19:30:15:00"},
        {"0008", "10:00:21:10", "19:30:21:10"}, {"0002", "10:00:24:02", "19:30:24:02"},
        {"0001", "10:00:30:15", "19:30:30:15"},
    };
    int row = 0;
    for (const auto& r : show) {
        main->addgpo(QString::fromLatin1(r.camera), QString::fromLatin1(r.reader),
                     QString::fromLatin1(r.tod));
        // Rows count from 0 and the mark follows the report, so marks come after the fourth and
        // seventh reports.
        if (row == 3 || row == 6)
            main->Markgpo();
        ++row;
    }
    main->capturedata()->setCell(4, 4, QStringLiteral("goal"));
    main->krecord_action();
    main->Kmake_Action();
}
