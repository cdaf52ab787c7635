import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { signedInServer } from "../../testing/signedInServer.js";

const { call, fetchFile } = signedInServer();

const fixture = (name: string) =>
  readFileSync(new URL(`../../../fixtures/tally/${name}`, import.meta.url), "utf8");
const company = "Mehta & Sons Traders";

describe("tally", () => {
  it.each([
    ["companies.xml", { companies: [company, "Kaveri Textiles Pvt Ltd"], noCompanyOpen: false }],
    ["no-company.xml", { companies: [], noCompanyOpen: true }],
  ])("reads the companies of %s", async (file, answer) => {
    expect(await call("POST", "/api/v1/tally/companies", { xml: fixture(file) })).toEqual({
      status: 200,
      body: answer,
    });
  });

  it("previews the ledgers: built-in groups map, Tally's own are skipped, the user's groups need a decision", async () => {
    const preview = await call("POST", "/api/v1/tally/masters/preview", {
      xml: fixture("ledgers.xml"),
      company,
    });
    expect(preview).toEqual({
      status: 200,
      body: {
        company,
        isEmpty: false,
        mappable: 8,
        reservedSkipped: 2,
        undecidable: 3,
        undecidableGroups: [
          { group: "Festival Provisions", ledgers: 1 },
          { group: "Branch Expenses Pune", ledgers: 2 },
        ],
        sampleNames: [
          "HDFC Bank Current A/c",
          "Sales - GST 18%",
          "Purchase - GST 18%",
          "Output CGST",
          "Sharma Electricals",
        ],
      },
    });
    const empty = await call("POST", "/api/v1/tally/masters/preview", {
      xml: fixture("no-company.xml"),
      company,
    });
    expect(empty.body).toMatchObject({ isEmpty: true, mappable: 0 });
  });

  it("imports the customers and suppliers once, updates them the second time, and leaves a same-named account alone", async () => {
    const body = { xml: fixture("ledgers.xml"), company };
    const first = await call("POST", "/api/v1/tally/masters/import", body);
    expect(first).toEqual({
      status: 200,
      body: { created: 3, updated: 0, skipped: 1, skippedNames: ["Bharat Traders"] },
    });
    const second = await call("POST", "/api/v1/tally/masters/import", body);
    expect(second.body).toEqual({ created: 0, updated: 3, skipped: 1, skippedNames: ["Bharat Traders"] });

    const masters = await (await fetchFile("/api/v1/tally/export/masters")).text();
    expect(masters.match(/<LEDGER NAME="Gupta &amp; Gupta Hardware"/g)).toHaveLength(1);
    expect(masters).toContain("<PARENT>Sundry Creditors</PARENT><PARTYGSTIN>24AAECO4321K1Z9</PARTYGSTIN>");
  });

  it.each([
    [{ xml: "<html>Not Tally</html>", company }, "Tally's answer could not be read: it holds no ENVELOPE."],
    [{ xml: fixture("ledgers.xml"), company: " " }, "Name the Tally company."],
    [{ company }, "Send Tally's answer as `xml`."],
  ])("refuses %j", async (body, message) => {
    expect(await call("POST", "/api/v1/tally/masters/import", body)).toMatchObject({
      status: 422,
      body: { message },
    });
  });

  it.each([
    ["masters", "tally-masters.xml", "<REPORTNAME>All Masters</REPORTNAME>"],
    ["vouchers", "tally-vouchers.xml", "<REPORTNAME>Vouchers</REPORTNAME>"],
  ])("exports the %s file under its name", async (kind, name, report) => {
    const response = await fetchFile(`/api/v1/tally/export/${kind}`);
    expect(response.status).toBe(200);
    expect(response.headers.get("Content-Disposition")).toBe(`attachment; filename="${name}"`);
    expect(await response.text()).toContain(report);
  });
});
