import {
  autoUpdate,
  FloatingPortal,
  offset,
  useClick,
  useDismiss,
  useFloating,
  useInteractions,
} from "@floating-ui/react";
import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { classNames } from "../../../foundation/ui/Button";
import type { DocumentFormConfig } from "../../api/documentSchemas";
import { fetchNextNumber, provisionalNumberQuery } from "../../api/nextNumber";

export type DocumentNumberFieldProps = {
  id?: string;
  documentType: string;
  documentId: string | null;
  documentNumber: string;
  sequences: DocumentFormConfig["sequenceNumbers"];
  onSequence: (sequenceId: string) => void;
  onNumber: (documentNumber: string) => void;
};

/** The read-only number: the document's own, else the next free one as a hint; "#" picks a sequence. */
export function DocumentNumberField({
  id,
  documentType,
  documentId,
  documentNumber,
  sequences,
  onSequence,
  onNumber,
}: DocumentNumberFieldProps) {
  const { t } = useTranslation();
  const [loading, setLoading] = useState(false);
  const [open, setOpen] = useState(false);
  const provisional = useQuery({
    ...provisionalNumberQuery(documentType),
    enabled: documentId === null && documentNumber === "",
  });
  const {
    refs: { setReference, setFloating },
    floatingStyles,
    context,
  } = useFloating({
    open,
    onOpenChange: setOpen,
    placement: "bottom-end",
    middleware: [offset(4)],
    whileElementsMounted: autoUpdate,
  });
  const { getReferenceProps, getFloatingProps } = useInteractions([useClick(context), useDismiss(context)]);

  async function choose(sequenceId: string) {
    setOpen(false);
    onSequence(sequenceId);
    setLoading(true);
    const next = await fetchNextNumber(documentType, sequenceId);
    setLoading(false);
    if (next !== null) onNumber(next);
  }

  const hint = documentNumber === "" && documentId === null ? (provisional.data ?? null) : null;
  const shown = loading ? t("label.loading", { defaultValue: "Loading…" }) : documentNumber || hint || "";
  return (
    <div className="input-group input-group-sm">
      <input
        id={id}
        readOnly
        className={classNames("form-control", hint !== null && !loading && "text-body-secondary fst-italic")}
        value={shown}
        placeholder={t("label.auto_assigned", { defaultValue: "Auto-assigned" })}
        title={
          hint !== null && !loading
            ? t("label.provisional_number_hint", {
                defaultValue: "Next available number — the final number is assigned when you finalize",
              })
            : undefined
        }
      />
      {sequences.length > 0 && (
        <>
          <button
            ref={setReference}
            type="button"
            className="btn btn-outline-secondary"
            title={t("label.pick_sequence", { defaultValue: "Pick sequence" })}
            aria-label={t("label.pick_sequence", { defaultValue: "Pick sequence" })}
            {...getReferenceProps()}
          >
            #
          </button>
          {open && (
            <FloatingPortal>
              <div
                ref={setFloating}
                className="dropdown-menu show qv-sequence-menu"
                style={floatingStyles}
                role="menu"
                {...getFloatingProps()}
              >
                {sequences.map((sequence) => (
                  <button
                    key={sequence.id}
                    type="button"
                    role="menuitem"
                    className="dropdown-item"
                    onClick={() => void choose(sequence.id)}
                  >
                    {sequence.label}
                  </button>
                ))}
              </div>
            </FloatingPortal>
          )}
        </>
      )}
    </div>
  );
}
