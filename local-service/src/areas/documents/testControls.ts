import { z } from "zod";
import { readBody } from "../../http/body.js";
import { sendJson } from "../../http/respond.js";
import type { RouteModule } from "../../http/types.js";
import { isDocumentType } from "./formConfig.js";
import { addBulkDocuments } from "./store.js";

const bulkBody = z.object({
  documentType: z.string().refine(isDocumentType, "Unknown document type."),
  count: z.number().int().min(1).max(5000),
});

/** Test-only controls of the documents (outside /api/): long lists for the list benchmarks. */
export const documentTestControls: RouteModule = {
  name: "document-test-controls",
  routes: [
    {
      method: "POST",
      path: "/__test/documents/bulk",
      handler: async ({ request, response }) => {
        const { documentType, count } = await readBody(request, bulkBody);
        sendJson(response, 200, { total: addBulkDocuments(documentType, count) });
      },
    },
  ],
};
