import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useDuplicateDocument } from "../api/documentActions";
import { conversionTargetsFor } from "./buildDocumentActions";

export type DuplicateConvertDialogProps = {
  documentId: string;
  documentType: string;
  documentNumber: string | null;
  presetCreateType?: string;
  presetTitle?: string;
  onClose: () => void;
};

/** A copy of the document as its own type or another; a preset type makes it a credit note. */
export function DuplicateConvertDialog({
  documentId,
  documentType,
  documentNumber,
  presetCreateType,
  presetTitle,
  onClose,
}: DuplicateConvertDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const duplicate = useDuplicateDocument();
  const [choice, setChoice] = useState(presetCreateType ?? documentType);
  const [error, setError] = useState<string | null>(null);
  const preset = presetCreateType !== undefined;
  const number = <strong>{documentNumber ?? "(no number)"}</strong>;

  const create = () => {
    setError(null);
    duplicate.mutate(
      { id: documentId, documentType, createType: choice },
      {
        onSuccess: (created) => {
          if (choice === documentType)
            flash.success("create_duplicate_success", "Duplicate created successfully.");
          else flash.success("document_convert_success", "Document converted successfully.");
          onClose();
          void navigate({
            to: "/documents/$type/edit/$id",
            params: { type: created.documentType, id: created.id },
          });
        },
        onError: (failure) => setError(failure.message || "Operation failed."),
      },
    );
  };

  const label = duplicate.isPending
    ? "Working…"
    : preset
      ? t("label.create", "Create")
      : choice !== documentType
        ? "Convert"
        : "Duplicate";
  return (
    <Modal
      show
      onHide={onClose}
      title={
        preset
          ? (presetTitle ?? t("label.create_credit_note", "Create credit note"))
          : t("label.duplicate_convert", "Duplicate / Convert")
      }
      footer={
        <>
          <Button variant="secondary" onClick={onClose} disabled={duplicate.isPending}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button variant="primary" onClick={create} disabled={duplicate.isPending}>
            {label}
          </Button>
        </>
      }
    >
      {error !== null && <Alert tone="error">{error}</Alert>}
      {preset ? (
        <p>
          The lines of {number} are copied across and negated. Edit them on the next screen to credit part of
          it.
        </p>
      ) : (
        <>
          <p>Create a new document from {number}.</p>
          <label className="form-label d-block">
            {t("label.create_as", "Create as")}
            <select
              className="form-select"
              value={choice}
              onChange={(event) => setChoice(event.target.value)}
            >
              <option value={documentType}>{t("label.same_type_duplicate", "Same type (duplicate)")}</option>
              {conversionTargetsFor(documentType).map((target) => (
                <option key={target.value} value={target.value}>
                  {target.label}
                </option>
              ))}
            </select>
          </label>
        </>
      )}
    </Modal>
  );
}
