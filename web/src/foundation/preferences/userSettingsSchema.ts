import { z } from "zod";

const preferences = z.record(z.string(), z.unknown());

/** GET /api/v1/me/settings: the preferences, the formatting, and the preference form's choices. */
export const userSettingsAnswerSchema = z.looseObject({
  values: preferences.default({}),
  formatting: preferences.default({}),
  options: z.unknown().optional(),
});

/** The preferences with the formatting laid over them (formatting wins on a shared name). */
export type UserSettings = {
  dateFormat?: string;
  defaultDateFormat?: string;
  separatorDecimal?: string;
  separatorThousand?: string;
  currencySymbol?: string;
  currencySpacing?: string;
  currencyPlacement?: string;
  currencyCode?: string;
  rowsPerTable?: number | string;
  startPage?: string;
  areYouSureDisabled?: boolean;
  sortAccountBy?: string;
  sortDocumentBy?: string;
  sortProductBy?: string;
  [name: string]: unknown;
};
