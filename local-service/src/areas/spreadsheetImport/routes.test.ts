import ExcelJS from "exceljs";
import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { allProducts } from "../products/store.js";
import { contactsOfList } from "./store.js";

const { call, fetchFile } = signedInServer();

async function xlsx(rows: unknown[][]): Promise<Blob> {
  const workbook = new ExcelJS.Workbook();
  const sheet = workbook.addWorksheet("Sheet");
  for (const row of rows) sheet.addRow(row);
  return new Blob([await workbook.xlsx.writeBuffer()]);
}

function form(file: Blob, name: string, extra: Record<string, string> = {}): FormData {
  const data = new FormData();
  data.append("import_file", file, name);
  for (const [key, value] of Object.entries(extra)) data.append(key, value);
  return data;
}

const productSheet = [
  ["Name", "SKU", "Colour", "", "Sale price"],
  ["Import lamp", "IMP-1", "red", "x", "12.5"],
  ["", "IMP-2", "blue", "", "3"],
  ["Import shade", "IMP-3", "", "", "4,5"],
];

describe("spreadsheet import", () => {
  it("answers the configuration of a kind with service paths, and 404 for an unknown kind", async () => {
    const config = await call("GET", "/api/v1/import/product/config");
    expect(config.status).toBe(200);
    expect(config.body).toMatchObject({
      fieldName: "import_file",
      inspectUrl: "/api/v1/import/product/inspect",
      columnHeaders: { name: "Name", salePrice: "Sale price" },
    });
    expect((await call("GET", "/api/v1/import/constructor/config")).status).toBe(404);
  });

  it("sends the template as an xlsx attachment with its file name", async () => {
    const answer = await fetchFile("/api/v1/import/account/template");
    expect(answer.status).toBe(200);
    expect(answer.headers.get("content-disposition")).toBe(
      'attachment; filename="account-import-template.xlsx"',
    );
  });

  it.each([
    ["xlsx", "products.xlsx"],
    ["csv", "products.csv"],
  ])("reads a %s sheet's headings, samples and suggestions", async (format, name) => {
    const file =
      format === "csv"
        ? new Blob(["Name,SKU,Colour,,Sale price\nImport lamp,IMP-1,red,x,12.5\n"])
        : await xlsx(productSheet);
    const answer = await call("POST", "/api/v1/import/product/inspect", form(file, name));
    expect(answer.status).toBe(200);
    expect(answer.body.headers).toEqual(["Name", "SKU", "Colour", "", "Sale price"]);
    expect(answer.body.suggested).toEqual(["name", "productNumber", null, null, "salePrice"]);
    expect((answer.body.samples as string[][])[0]).toEqual(["Import lamp", "IMP-1", "red", "x", "12.5"]);
  });

  it("previews the last good row, reports skipped rows and unrecognised headings, then imports once", async () => {
    const file = await xlsx(productSheet);
    const mapping = JSON.stringify(["name", "productNumber", null, null, "salePrice"]);
    const upload = await call("POST", "/api/v1/import/product/upload", form(file, "p.xlsx", { mapping }));
    expect(upload.status).toBe(200);
    expect(upload.body).toMatchObject({
      lastRow: { name: "Import shade", productNumber: "IMP-3", salePrice: "4,5" },
      msg: "2 products ready to import. 1 skipped.",
      unmatchedHeaders: ["Colour"],
    });
    expect(upload.body.error).toContain("Row 3: the name is missing.");
    const before = allProducts().length;
    const done = await call("POST", "/api/v1/import/product/exchange", {});
    expect(done.body).toEqual({ msg: "2 products imported.", redirect: "/product" });
    expect(allProducts().length).toBe(before + 2);
    expect(allProducts().find((product) => product.name === "Import shade")?.salePrice).toBe("4.5");
    expect((await call("POST", "/api/v1/import/product/exchange", {})).status).toBe(422);
  });

  it.each([
    ["a field on two columns", ["name", "name"], '"name" is matched to two columns.'],
    ["an unknown field", ["name", "colour"], '"colour" is no field of this import.'],
    ["nothing matched", [null, null], "Match at least one column to a field."],
  ])("refuses a matching with %s", async (_name, mapping, message) => {
    const file = await xlsx(productSheet);
    const answer = await call(
      "POST",
      "/api/v1/import/product/upload",
      form(file, "p.xlsx", { mapping: JSON.stringify(mapping) }),
    );
    expect(answer.status).toBe(422);
    expect(answer.body.message).toBe(message);
  });

  it("imports mailing contacts into the named list only, and refuses them without a list", async () => {
    const file = await xlsx([
      ["Email", "First name"],
      ["anna@example.com", "Anna"],
    ]);
    const mapping = JSON.stringify(["email", "firstName"]);
    const without = await call(
      "POST",
      "/api/v1/import/mail-contact/upload",
      form(file, "c.xlsx", { mapping }),
    );
    expect(without.status).toBe(422);
    await call("POST", "/api/v1/import/mail-contact/upload", form(file, "c.xlsx", { mapping, listId: "7" }));
    const done = await call("POST", "/api/v1/import/mail-contact/exchange", {});
    expect(done.body).toEqual({ msg: "1 contact imported." });
    expect(contactsOfList("7").map((contact) => contact.email)).toEqual(["anna@example.com"]);
  });
});
