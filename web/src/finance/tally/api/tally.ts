import { z } from "zod";
import { writeJson } from "../../../foundation/api/json";
import { downloadFile } from "../../../foundation/ui/downloadFile";

const count = z.number().int().catch(0);
const names = z.array(z.string()).catch([]);

export const tallyCompaniesSchema = z.object({
  companies: names,
  noCompanyOpen: z.boolean().catch(false),
});
export type TallyCompanies = z.infer<typeof tallyCompaniesSchema>;

export const tallyPreviewSchema = z.object({
  company: z.string().catch(""),
  isEmpty: z.boolean().catch(false),
  mappable: count,
  reservedSkipped: count,
  undecidable: count,
  undecidableGroups: z.array(z.object({ group: z.string(), ledgers: count })).catch([]),
  sampleNames: names,
});
export type TallyPreview = z.infer<typeof tallyPreviewSchema>;

export const tallyImportSchema = z.object({
  created: count,
  updated: count,
  skipped: count,
  skippedNames: names,
});
export type TallyImportResult = z.infer<typeof tallyImportSchema>;

const base = "/api/v1/tally";

/** Hands TallyPrime's answer to the companies request to the service, which reads the names. */
export function readTallyCompanies(xml: string): Promise<TallyCompanies> {
  return writeJson("POST", `${base}/companies`, { xml }, tallyCompaniesSchema);
}

/** What the company's ledgers would bring across, without writing anything. */
export function previewTallyMasters(company: string, xml: string): Promise<TallyPreview> {
  return writeJson("POST", `${base}/masters/preview`, { xml, company }, tallyPreviewSchema);
}

/** Imports the customers and suppliers among the company's ledgers. */
export function importTallyMasters(company: string, xml: string): Promise<TallyImportResult> {
  return writeJson("POST", `${base}/masters/import`, { xml, company }, tallyImportSchema);
}

export type TallyExport = "masters" | "vouchers";

/** Downloads one of the two files TallyPrime imports. */
export function downloadTallyExport(kind: TallyExport): Promise<void> {
  return downloadFile(`${base}/export/${kind}`, `tally-${kind}.xml`);
}
