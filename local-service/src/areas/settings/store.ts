import type { Company } from "../users/store.js";
import { defaultSettingsValues } from "./companySettingsSeed.js";
import { taxSystems } from "../auth/store.js";

/** What this area keeps per company beside the company record itself. */
export type CompanySettingsRecord = {
  values: Record<string, unknown>;
  /** Countries whose tax codes were seeded, and how many codes the company holds. */
  seededCountries: string[];
  taxCodeCount: number;
};

/** Companies whose books already hold financial entries: their base currency is fixed. */
const companiesWithEntries = new Set([1]);

const records = new Map<number, CompanySettingsRecord>();

export function settingsOf(company: Company): CompanySettingsRecord {
  let record = records.get(company.id);
  if (record === undefined) {
    record = {
      values: { ...defaultSettingsValues(company), showReportsMenu: company.showReportsMenu },
      seededCountries: [company.countryCode],
      taxCodeCount: taxSystems[company.countryCode]?.codes ?? 3,
    };
    records.set(company.id, record);
  }
  return record;
}

export const isBaseCurrencyLocked = (companyId: number): boolean => companiesWithEntries.has(companyId);

export function resetSettings(): void {
  records.clear();
}
