import { translate } from "../../foundation/i18n/i18n";
import type { RegisterKindOption } from "./registerKinds";

/** The register settings page's form: the settings, `kind` ("" for none), and some keys held as text. */
export type SettingsFormValues = Record<string, unknown> & { kind: string };

export const settingsSections = ["selling", "payment", "approval", "receipt", "weighed"] as const;
export type SettingsSection = (typeof settingsSections)[number];

/** The switches that keep their section shown while they are on. */
export const sectionSwitches: Record<SettingsSection, readonly string[]> = {
  selling: ["showProductImages"],
  payment: ["allowPayOnAccount"],
  approval: ["allowPriceOverride"],
  receipt: ["autoPrint", "showTaxBreakdown", "emailReceipts", "invoiceQr", "cashDrawer"],
  weighed: ["scaleEnabled", "embeddedBarcodes"],
};

const moneyKeys = ["defaultOpeningFloat", "maxCashDifference", "maxCashMovement"] as const;
const prefixKeys = ["weightBarcodePrefixes", "priceBarcodePrefixes"] as const;
/** The keys the form holds as text. */
export const textKeys: readonly string[] = [
  "quickTenders",
  ...moneyKeys,
  "maxLineDiscountPercent",
  ...prefixKeys,
];

const listPieces = (text: string) => text.split(/[\s,;]+/).filter((piece) => piece !== "");

function numberOf(value: unknown): number | null {
  if (value === null || value === undefined || value === "") return null;
  const number = typeof value === "number" ? value : Number(value);
  return Number.isFinite(number) ? number : null;
}

function joined(value: unknown): string {
  if (Array.isArray(value)) return value.map(String).join(", ");
  return typeof value === "string" ? value : "";
}

/** The loaded settings as the form holds them. */
export function toFormValues(settings: Record<string, unknown>, kind: string | null): SettingsFormValues {
  const form: SettingsFormValues = { ...settings, kind: kind ?? "" };
  form.quickTenders = Array.isArray(settings.quickTenders)
    ? settings.quickTenders.map(String).join(", ")
    : "";
  for (const key of moneyKeys) {
    const amount = numberOf(settings[key]);
    form[key] = amount === null ? "" : amount.toFixed(2);
  }
  const discount = numberOf(settings.maxLineDiscountPercent);
  form.maxLineDiscountPercent = discount === null || discount === 0 ? "" : String(discount);
  for (const key of prefixKeys) form[key] = joined(settings[key]);
  return form;
}

export type SettingsBody = { body: Record<string, unknown>; problems: string[] };

const moneyLabels: Record<(typeof moneyKeys)[number], string> = {
  defaultOpeningFloat: "Usual opening float",
  maxCashDifference: "Largest cash difference without a manager",
  maxCashMovement: "Largest cash in / out without a manager",
};

/** The form converted back for saving, with a message for every field that holds no number. */
export function toSettingsBody(form: SettingsFormValues): SettingsBody {
  const problems: string[] = [];
  const body: Record<string, unknown> = { ...form, kind: form.kind === "" ? null : form.kind };
  const notANumber = (label: string) =>
    problems.push(translate("pos.settings.not_a_number", "{{field}}: type a number.", { field: label }));

  const tenders = listPieces(joined(form.quickTenders)).map(Number);
  if (tenders.some((amount) => !Number.isFinite(amount)))
    notANumber(translate("pos.settings.quick_tenders", "Quick cash buttons"));
  body.quickTenders = tenders.filter(Number.isFinite);

  for (const key of moneyKeys) {
    const text = joined(form[key]).trim();
    const amount = text === "" ? null : Number(text);
    if (amount !== null && !Number.isFinite(amount))
      notANumber(translate(`pos.settings.${key}`, moneyLabels[key]));
    body[key] = amount !== null && Number.isFinite(amount) ? amount : null;
  }

  const discountText = joined(form.maxLineDiscountPercent).trim();
  const discount = discountText === "" ? 0 : Number(discountText);
  if (!Number.isFinite(discount))
    notANumber(translate("pos.setting.maxLineDiscountPercent", "Largest line discount (%)"));
  body.maxLineDiscountPercent = Number.isFinite(discount) ? discount : 0;

  for (const key of prefixKeys) body[key] = listPieces(joined(form[key]));
  const request = typeof form.scaleRequest === "string" ? form.scaleRequest.trim() : "";
  body.scaleRequest = request === "" ? null : request;
  return { body, problems };
}

const isOn = (form: SettingsFormValues, key: string) => form[key] === true;

/** The sections shown, in order, and the ones hidden. */
export function shownSections(
  form: SettingsFormValues,
  kinds: readonly RegisterKindOption[],
  showAll: boolean,
): { shown: SettingsSection[]; hidden: SettingsSection[] } {
  const kind = kinds.find((option) => option.value === form.kind);
  if (showAll || form.kind === "" || kind === undefined) return { shown: [...settingsSections], hidden: [] };
  const shown = settingsSections.filter(
    (section) => kind.sections.includes(section) || sectionSwitches[section].some((key) => isOn(form, key)),
  );
  return { shown, hidden: settingsSections.filter((section) => !shown.includes(section)) };
}

const isEmptyNumber = (value: unknown) =>
  value === null || value === undefined || value === "" || value === 0 || value === "0";

/**
 * Chooses a kind: its defaults switch settings on and fill empty numbers, never switch
 * anything off or replace a number. Answers the new form and the keys it changed.
 */
export function chooseKind(
  form: SettingsFormValues,
  value: string,
  kinds: readonly RegisterKindOption[],
): { form: SettingsFormValues; changed: string[] } {
  const next: SettingsFormValues = { ...form, kind: value };
  const changed: string[] = [];
  const defaults = kinds.find((option) => option.value === value)?.defaults ?? {};
  for (const [key, setting] of Object.entries(defaults)) {
    if (!(key in form)) continue;
    if (setting === true && form[key] !== true) {
      next[key] = true;
      changed.push(key);
    } else if (typeof setting === "number" && isEmptyNumber(form[key])) {
      next[key] = textKeys.includes(key) ? String(setting) : setting;
      changed.push(key);
    }
  }
  return { form: next, changed };
}
