import type { EWayBillRequirement } from "../api/eWayBills";
import { Alert } from "../../foundation/ui/Badge";
import { requirementNote } from "./eWayBillRules";

export type EWayBillRequirementNoteProps = { requirement: EWayBillRequirement | null | undefined };

/** Whether the invoice's goods need an e-way bill, as the service rated them. */
export function EWayBillRequirementNote({ requirement }: EWayBillRequirementNoteProps) {
  const note = requirementNote(requirement);
  if (note === null) return null;
  if (note.tone === "muted") return <p className="text-body-secondary small">{note.text}</p>;
  return <Alert tone={note.tone}>{note.text}</Alert>;
}
