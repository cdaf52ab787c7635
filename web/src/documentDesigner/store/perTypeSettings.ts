/** Settings per document type: the design's own bag, the type's standard values, the type's choices. */
import type {
  DesignTemplate,
  DocumentDesignState,
  DocumentTypeProfile,
  SettingsBagName,
} from "../model/designFormat";
import { settingsBags } from "../model/designFormat";
import { withKey } from "./objectKeys";

type Bag = Record<string, unknown>;
type TypeProfiles = Record<string, DocumentTypeProfile> | null | undefined;

function isObject(value: unknown): value is Bag {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

const deepBags = new Set<string>(["documentColumnLabels", "documentSettingLabels", "flexFields"]);

export function mergeSettingsBag(base: unknown, over: unknown, bag: string): Bag {
  const from = isObject(base) ? base : {};
  if (!isObject(over) || Object.keys(over).length === 0) return from;
  if (!deepBags.has(bag)) return { ...from, ...over };
  const merged: Bag = { ...from };
  for (const [key, value] of Object.entries(over)) {
    const earlier = from[key];
    merged[key] = isObject(earlier) && isObject(value) ? { ...earlier, ...value } : value;
  }
  return merged;
}

export function sameValue(a: unknown, b: unknown): boolean {
  return JSON.stringify(a ?? null) === JSON.stringify(b ?? null);
}

export function typeOverrideSettings(
  template: DesignTemplate | undefined,
  type: string,
): Record<string, Bag> {
  const settings = template?.overrides?.[type]?.settings;
  return isObject(settings) ? (settings as Record<string, Bag>) : {};
}

export function typeChangeCount(template: DesignTemplate | undefined, type: string): number {
  const entry = template?.overrides?.[type];
  if (!entry) return 0;
  const choices = Object.values(typeOverrideSettings(template, type)).reduce(
    (sum, bag) => sum + (isObject(bag) ? Object.keys(bag).length : 0),
    0,
  );
  return choices + (isObject(entry.blocks) ? Object.keys(entry.blocks).length : 0);
}

export function typeHasDefaults(documentTypes: TypeProfiles, type: string): boolean {
  const defaults = documentTypes?.[type]?.defaults;
  return (
    isObject(defaults) && Object.values(defaults).some((bag) => isObject(bag) && Object.keys(bag).length > 0)
  );
}

export function effectiveBags(
  design: DocumentDesignState,
  defaults: unknown,
  choices: unknown,
): Record<SettingsBagName, Bag> {
  const from = isObject(defaults) ? defaults : {};
  const chosen = isObject(choices) ? choices : {};
  return Object.fromEntries(
    settingsBags.map((bag) => [
      bag,
      mergeSettingsBag(mergeSettingsBag(design[bag], from[bag], bag), chosen[bag], bag),
    ]),
  ) as Record<SettingsBagName, Bag>;
}

/** The design's own value of (bag, key), the one every type starts from. */
export function ownValue(design: DocumentDesignState, bag: string, key: string): unknown {
  const own = (design as Record<string, unknown>)[bag];
  return isObject(own) ? own[key] : undefined;
}

export function typeDefaultValue(
  design: DocumentDesignState,
  documentTypes: TypeProfiles,
  type: string,
  bag: string,
  key: string,
): unknown {
  const defaults = documentTypes?.[type]?.defaults?.[bag];
  return mergeSettingsBag((design as Record<string, unknown>)[bag], defaults, bag)[key];
}

export function effectiveTypeValue(
  design: DocumentDesignState,
  documentTypes: TypeProfiles,
  type: string,
  bag: string,
  key: string,
): unknown {
  const layered = mergeSettingsBag(
    (design as Record<string, unknown>)[bag],
    documentTypes?.[type]?.defaults?.[bag],
    bag,
  );
  return mergeSettingsBag(layered, typeOverrideSettings(design.design.template, type)[bag], bag)[key];
}

export type TypeException = { type: string; source: "choice" | "default"; value: unknown };

export function typeExceptions(
  design: DocumentDesignState,
  documentTypes: TypeProfiles,
  types: readonly string[],
  bag: string,
  key: string,
): TypeException[] {
  const own = ownValue(design, bag, key);
  return types.flatMap((type) => {
    const value = effectiveTypeValue(design, documentTypes, type, bag, key);
    if (sameValue(value, own)) return [];
    const choices = typeOverrideSettings(design.design.template, type)[bag];
    return [{ type, source: isObject(choices) && key in choices ? "choice" : "default", value }];
  });
}

function nonEmpty<T extends object>(bag: T): T | undefined {
  return Object.keys(bag).length > 0 ? bag : undefined;
}

function withTemplate(design: DocumentDesignState, template: DesignTemplate): DocumentDesignState {
  return { ...design, design: { ...design.design, template } };
}

/** The design with its choice for (type, bag, key); a choice equal to the type's standard value is removed. */
export function setTypeSetting(
  design: DocumentDesignState,
  documentTypes: TypeProfiles,
  type: string,
  bag: string,
  key: string,
  value: unknown,
): DocumentDesignState {
  const template = design.design.template;
  const overrides = isObject(template.overrides) ? template.overrides : {};
  const entry = overrides[type] ?? {};
  const settings = typeOverrideSettings(template, type);
  const isStandard = sameValue(value, typeDefaultValue(design, documentTypes, type, bag, key));
  const bagChoices = withKey(settings[bag] ?? {}, key, isStandard ? undefined : value);
  const nextSettings = withKey(settings, bag, nonEmpty(bagChoices));
  const nextEntry = withKey(entry, "settings", nonEmpty(nextSettings));
  const nextOverrides = withKey(overrides, type, nonEmpty(nextEntry));
  return withTemplate(design, { ...template, overrides: nextOverrides });
}

export type SingleEdit = { bag: string; key: string; before: unknown; after: unknown };

export function detectSingleEdit(before: DocumentDesignState, after: DocumentDesignState): SingleEdit | null {
  const edits: SingleEdit[] = [];
  for (const bag of settingsBags) {
    const a = isObject(before[bag]) ? before[bag] : {};
    const b = isObject(after[bag]) ? after[bag] : {};
    for (const key of new Set([...Object.keys(a), ...Object.keys(b)])) {
      if (!sameValue(a[key], b[key])) edits.push({ bag, key, before: a[key], after: b[key] });
      if (edits.length > 1) return null;
    }
  }
  return edits[0] ?? null;
}

export type TypeDifference = { bag: string; key: string; value: unknown; overridesDefault?: boolean };

export function describeTypeDifferences(
  design: DocumentDesignState,
  documentTypes: TypeProfiles,
  type: string,
) {
  const template = design.design.template;
  const choices = typeOverrideSettings(template, type);
  const defaults = documentTypes?.[type]?.defaults ?? {};
  const standard: TypeDifference[] = [];
  for (const [bag, values] of Object.entries(defaults)) {
    if (!isObject(values)) continue;
    for (const key of Object.keys(values)) {
      const chosen = choices[bag];
      if (isObject(chosen) && key in chosen) continue;
      const value = typeDefaultValue(design, documentTypes, type, bag, key);
      if (!sameValue(value, ownValue(design, bag, key))) standard.push({ bag, key, value });
    }
  }
  const chosenList: TypeDifference[] = [];
  for (const [bag, values] of Object.entries(choices)) {
    if (!isObject(values)) continue;
    for (const key of Object.keys(values)) {
      const value = effectiveTypeValue(design, documentTypes, type, bag, key);
      if (sameValue(value, ownValue(design, bag, key))) continue;
      const typeDefaults = defaults[bag];
      chosenList.push({ bag, key, value, overridesDefault: isObject(typeDefaults) && key in typeDefaults });
    }
  }
  const blocks = template.overrides?.[type]?.blocks ?? {};
  const hiddenBlocks = Object.entries(blocks)
    .filter(([, entry]) => entry?.status === false)
    .map(([blockId]) => blockId);
  return { defaults: standard, choices: chosenList, hiddenBlocks };
}

function spellOut(key: string): string {
  const words = key
    .replace(/_/g, " ")
    .replace(/([a-z0-9])([A-Z])/g, "$1 $2")
    .trim()
    .toLowerCase();
  return words.charAt(0).toUpperCase() + words.slice(1);
}

export function humanizeSettingKey(key: string, labels: Record<string, string | undefined> = {}): string {
  const word = key.startsWith("show") && key.length > 4 ? key.charAt(4).toLowerCase() + key.slice(5) : key;
  return labels[word] || labels[key] || spellOut(word);
}

export function sectionForBag(bag: string): "documentTable" | "documentDetail" {
  return bag === "documentColumns" || bag === "documentColumnLabels" ? "documentTable" : "documentDetail";
}

/** The document types the per-type panels consider. */
export function supportedDocumentTypes(
  template: DesignTemplate | undefined,
  documentTypes: TypeProfiles,
): string[] {
  const all = Object.keys(documentTypes ?? {});
  const limit = template?.supportedTypes;
  return Array.isArray(limit) && limit.length > 0 ? all.filter((type) => limit.includes(type)) : all;
}
