import type { RouteModule } from "../http/types.js";
import { health } from "./health.js";
import { i18n } from "./i18n.js";

/** Every area of the service. A new area adds its module file and one line here. */
export const areas: RouteModule[] = [health, i18n];
