// What the exception chip beside a setting says: on which document types the setting's value in
// force differs from the design's own, and what each of those types holds. The panels draw it.

import { translate } from "../../foundation/i18n/i18n";
import type { DocumentDesignState, DocumentTypeProfile } from "../model/designFormat";
import { ownValue, typeDefaultValue, typeExceptions, type TypeException } from "./perTypeSettings";

type TypeProfiles = Record<string, DocumentTypeProfile> | null | undefined;

export type ExceptionRow = {
  type: string;
  typeLabel: string;
  /** The value in force on the type: "On", "Off", a choice's name or label, a text, else "Different". */
  valueText: string;
  /** "your choice" or "default for {{type}}". */
  sourceText: string;
  /** The advanced mode's button: its text and the value it sets for the type. */
  action: { label: string; value: unknown };
};

export type ExceptionChip = { text: string; rows: ExceptionRow[] };

const onText = () => translate("label.exception_on", "On");
const offText = () => translate("label.exception_off", "Off");

function typeLabelOf(documentTypes: TypeProfiles, type: string): string {
  return documentTypes?.[type]?.label || type;
}

function sourceWord(source: TypeException["source"]): string {
  return source === "choice"
    ? translate("label.exception_your_choice", "your choice")
    : translate("label.exception_default", "default");
}

function valueText(value: unknown): string {
  if (typeof value === "boolean") return value ? onText() : offText();
  if (typeof value === "object" && value !== null) {
    const { name, label } = value as { name?: unknown; label?: unknown };
    if (typeof name === "string" && name !== "") return name;
    if (typeof label === "string" && label !== "") return label;
  }
  if (typeof value === "string" && value !== "") return value;
  if (typeof value === "number") return String(value);
  return translate("label.exception_different", "Different");
}

/**
 * The chip of (bag, key) over the given types, or null when every type holds the design's own
 * value (no chip is shown).
 */
export function exceptionChip(
  design: DocumentDesignState,
  documentTypes: TypeProfiles,
  types: readonly string[],
  bag: string,
  key: string,
): ExceptionChip | null {
  const exceptions = typeExceptions(design, documentTypes, types, bag, key);
  if (exceptions.length === 0) return null;
  const own = ownValue(design, bag, key);
  const isSwitch = typeof own === "boolean" || exceptions.every((entry) => typeof entry.value === "boolean");
  const mixed = new Set(exceptions.map((entry) => entry.source)).size > 1;
  const named = exceptions.map((entry) => {
    const label = typeLabelOf(documentTypes, entry.type);
    return mixed ? `${label} (${sourceWord(entry.source)})` : label;
  });
  const typesText = mixed
    ? named.join(", ")
    : `${named.join(", ")} (${sourceWord(exceptions[0]?.source ?? "default")})`;
  const text = isSwitch
    ? translate("label.exception_off_on_types", "{{value}} on: {{types}}", {
        value: own === true ? offText() : onText(),
        types: typesText,
      })
    : translate("label.exception_differs_on_types", "Differs on: {{types}}", { types: typesText });

  const rows = exceptions.map((entry): ExceptionRow => {
    const typeLabel = typeLabelOf(documentTypes, entry.type);
    const choice = entry.source === "choice";
    let actionLabel: string;
    if (choice) actionLabel = translate("label.reset_to_default", "Reset to default");
    else if (isSwitch && own === true)
      actionLabel = translate("label.show_on_type", "Show on {{type}}", { type: typeLabel });
    else if (isSwitch) actionLabel = translate("label.hide_on_type", "Hide on {{type}}", { type: typeLabel });
    else
      actionLabel = translate(
        "label.use_all_documents_value_on_type",
        "Use the all-documents value on {{type}}",
        {
          type: typeLabel,
        },
      );
    return {
      type: entry.type,
      typeLabel,
      valueText: valueText(entry.value),
      sourceText: choice
        ? translate("label.exception_your_choice", "your choice")
        : translate("label.exception_default_for_type", "default for {{type}}", { type: typeLabel }),
      action: {
        label: actionLabel,
        value: choice ? typeDefaultValue(design, documentTypes, entry.type, bag, key) : own,
      },
    };
  });
  return { text, rows };
}
