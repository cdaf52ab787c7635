import { RequestBodyError, sendError, sendJson } from "../../http/respond.js";
import { readFormParts } from "../../http/multipart.js";
import { readSpreadsheet, writeSpreadsheet, xlsxContentType } from "../../http/spreadsheet.js";
import type { RouteModule } from "../../http/types.js";
import { requireUser } from "../../session/authenticate.js";
import { findProductByCode } from "./store.js";

/** Most rows one import reads; the rest of the sheet is refused rather than cut silently. */
export const maxImportRows = 200;
const sampleColumns = ["productNumber", "articleCode", "quantity"];

type SheetRow = { row: number; productNumber: string; articleCode: string; quantity: string };

/** The sheet's rows under a header row that names the columns; a sheet without one is refused. */
async function readSheetRows(data: Buffer, filename: string): Promise<SheetRow[]> {
  const sheet = await readSpreadsheet(
    data,
    filename,
    "The file could not be read. Save it as .xlsx or .csv and try again.",
  );
  const column = (name: string) => {
    const at = sheet.header.indexOf(name.toLowerCase());
    return at < 0 ? undefined : at;
  };
  if (column("productNumber") === undefined && column("articleCode") === undefined) {
    throw new RequestBodyError(422, "The first row must name the columns productNumber or articleCode.");
  }
  const rows: SheetRow[] = [];
  for (const { row, cells } of sheet.rows) {
    const read = (name: string) => {
      const at = column(name);
      return at === undefined ? "" : (cells[at] ?? "");
    };
    const productNumber = read("productNumber");
    const articleCode = read("articleCode");
    if (productNumber === "" && articleCode === "") continue;
    rows.push({ row, productNumber, articleCode, quantity: read("quantity") });
  }
  return rows;
}

/** The sample file and the import of document lines from a spreadsheet. */
export const linesImport: RouteModule = {
  name: "lines-import",
  routes: [
    {
      method: "GET",
      path: "/api/v1/documents/lines-import-sample",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const data = await writeSpreadsheet(
          "Lines",
          sampleColumns,
          [
            ["P-1001", "", 2],
            ["", "NB-A5", 10],
          ],
          "xlsx",
        );
        context.response.writeHead(200, {
          "Content-Type": xlsxContentType,
          "Content-Length": data.length,
          "Content-Disposition": 'attachment; filename="lines-sample.xlsx"',
        });
        context.response.end(data);
      },
    },
    {
      method: "POST",
      path: "/api/v1/documents/lines-import",
      handler: async (context) => {
        if (requireUser(context) === null) return;
        const file = (await readFormParts(context.request)).find(
          (part) => part.name === "import_document_lines",
        );
        if (!file || file.data.length === 0) {
          sendError(context.response, 422, "Choose a file to import.");
          return;
        }
        const rows = await readSheetRows(file.data, file.filename ?? "");
        if (rows.length > maxImportRows) {
          sendError(
            context.response,
            422,
            `The file has ${rows.length} rows; at most ${maxImportRows} can be imported at once.`,
          );
          return;
        }
        const data = [];
        for (const row of rows) {
          const code = row.productNumber !== "" ? row.productNumber : row.articleCode;
          const product = findProductByCode(row.productNumber) ?? findProductByCode(row.articleCode);
          if (!product) {
            sendError(context.response, 422, `Row ${row.row}: no product has the number or code "${code}".`);
            return;
          }
          data.push({
            id: product.id,
            name: product.name,
            description: product.description,
            articleCode: product.articleCode,
            productNumber: product.productNumber,
            supplierProductNumber: product.supplierProductNumber,
            quantityDefault: row.quantity === "" ? null : row.quantity,
            unitId: product.unitId,
            salePrice: product.salePrice,
            purchasePrice: product.purchasePrice,
            saleTaxCode: product.taxCodeId,
            discount: product.discount,
            saleLedgerAccountId: product.ledgerAccountId,
            purchaseLedgerAccountId: product.purchaseLedgerAccountId,
          });
        }
        sendJson(context.response, 200, { data });
      },
    },
  ],
};
