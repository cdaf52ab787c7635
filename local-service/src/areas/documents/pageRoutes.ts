import type { RouteModule } from "../../http/types.js";
import { activityRoutes, resetDocumentEvents } from "./activity.js";
import { attachmentRoutes, resetAttachments } from "./attachments.js";
import { pickerRoutes } from "./picker.js";
import { printRoutes } from "./print.js";
import { purchaseImportRoutes } from "./purchaseImport.js";

/**
 * What the document editor and create pages read and write besides the document itself.
 * Listed before the document area, whose `/documents/:id` would take `/documents/next-number`.
 */
export const documentPages: RouteModule = {
  name: "documentPages",
  reset: () => {
    resetAttachments();
    resetDocumentEvents();
  },
  routes: [...pickerRoutes, ...attachmentRoutes, ...activityRoutes, ...printRoutes, ...purchaseImportRoutes],
};
