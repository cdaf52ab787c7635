import type { RouteModule } from "../http/types.js";
import { health } from "./health.js";
import { i18n } from "./i18n.js";
import { addressRegister } from "./addressRegister.js";
import { demoRecords } from "./demoRecords.js";
import { listSettings } from "./listSettings.js";
import { me } from "./me.js";
import { reference } from "./reference.js";
import { security } from "./security.js";
import { sessionTestControls } from "./sessionTestControls.js";

/** Every area of the service. A new area adds its module file and one line here. */
export const areas: RouteModule[] = [
  health,
  i18n,
  security,
  me,
  reference,
  sessionTestControls,
  listSettings,
  demoRecords,
  addressRegister,
];
