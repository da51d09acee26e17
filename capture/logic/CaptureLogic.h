#pragma once

// The capture window's logic, free of widgets. What the main window's methods call:
//   addgpo     cameraBits(camera) for the LEDs and the remote record bit;
//              capturedata()->rows() is the CaptureListModel the rows go into
//   makeedl    edlLines(model.captureRows(), reel names, {project, long date, long time})
//   saveedl1   saveLines(path, lines); on failure "Cannot create file"
//   Reconoff   midisr::mb7esend(kTallyCommand, tallyPayload(midisr::state().gpoutbyte, lit));
//              autoEdlName(fpath, project, now) for the save on record stop
//   savegpo    savegpoFile(path, model.captureRows()); on failure "Cannot create file"
//   loadgpo    loadgpoFile(path, model); on failure the list is as it was
//   Conform    conform(model, text, qxsr::state().sysstd)
//   tod2vmcn   midisr::mb7esend(kClockCommand, clockBytes(now))
#include "capture/logic/AutoEdlName.h"
#include "capture/logic/CameraBits.h"
#include "capture/logic/CaptureListModel.h"
#include "capture/logic/CaptureRows.h"
#include "capture/logic/Conform.h"
#include "capture/logic/Edl.h"
#include "capture/logic/FileResult.h"
#include "capture/logic/GpoFile.h"
#include "capture/logic/TextFile.h"
#include "capture/logic/UnitBytes.h"
