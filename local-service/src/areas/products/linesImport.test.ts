import ExcelJS from "exceljs";
import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";
import { demoUser } from "../users/store.js";

const { call, url } = signedInServer();

async function xlsx(rows: unknown[][]): Promise<Blob> {
  const workbook = new ExcelJS.Workbook();
  const sheet = workbook.addWorksheet("Lines");
  for (const row of rows) sheet.addRow(row);
  return new Blob([await workbook.xlsx.writeBuffer()]);
}

function form(file: Blob, name: string): FormData {
  const data = new FormData();
  data.append("import_document_lines", file, name);
  return data;
}

type Imported = { id: number; quantityDefault: string | null; saleTaxCode: number | null };

describe("lines import", () => {
  it("reads a spreadsheet's rows in order, by product number or article code, skipping empty rows", async () => {
    const file = await xlsx([
      ["productNumber", "articleCode", "quantity"],
      ["P-1001", "", 2],
      ["", "", 4],
      ["", "NB-A5", ""],
      ["p-1002", "", 2.5],
    ]);
    const answer = await call("POST", "/api/v1/documents/lines-import?locale=en", form(file, "lines.xlsx"));
    expect(answer.status).toBe(200);
    expect((answer.body.data as Imported[]).map((row) => [row.id, row.quantityDefault])).toEqual([
      [1, "2"],
      [3, null],
      [2, "2.5"],
    ]);
  });

  it("reads a CSV file", async () => {
    const file = new Blob(["articleCode,quantity\nLAMP-01,3\n"]);
    const answer = await call("POST", "/api/v1/documents/lines-import?locale=en", form(file, "lines.csv"));
    expect((answer.body.data as Imported[]).map((row) => [row.id, row.quantityDefault])).toEqual([[1, "3"]]);
  });

  it.each([
    [
      "an unknown code",
      [["productNumber"], ["P-9999"]],
      'Row 2: no product has the number or code "P-9999".',
    ],
    ["no header", [["P-1001", 2]], "The first row must name the columns productNumber or articleCode."],
    [
      "more than 200 rows",
      [["productNumber"], ...Array.from({ length: 201 }, () => ["P-1001"])],
      "The file has 201 rows; at most 200 can be imported at once.",
    ],
  ])("refuses %s with a message and no lines", async (_name, rows, message) => {
    const answer = await call(
      "POST",
      "/api/v1/documents/lines-import?locale=en",
      form(await xlsx(rows), "l.xlsx"),
    );
    expect(answer.status).toBe(422);
    expect(answer.body).toEqual({ message });
  });

  it("refuses a file that is not a spreadsheet", async () => {
    const answer = await call(
      "POST",
      "/api/v1/documents/lines-import",
      form(new Blob(["not a zip"]), "x.xlsx"),
    );
    expect(answer.status).toBe(422);
  });

  it("serves a sample workbook whose header the import reads", async () => {
    const sample = await call(
      "POST",
      "/api/v1/documents/lines-import?locale=en",
      form(await sampleFile(), "s.xlsx"),
    );
    expect((sample.body.data as Imported[]).map((row) => row.id)).toEqual([1, 3]);
  });
});

async function sampleFile(): Promise<Blob> {
  const token = await fetch(url("/api/security/authentication_token"), {
    method: "POST",
    headers: { "Content-Type": "application/json" },
    body: JSON.stringify({ email: demoUser.email, password: demoUser.password }),
  }).then((response) => response.json() as Promise<{ token: string }>);
  const response = await fetch(url("/api/v1/documents/lines-import-sample"), {
    headers: { Authorization: `Bearer ${token.token}` },
  });
  expect(response.headers.get("content-disposition")).toContain("lines-sample.xlsx");
  return response.blob();
}
