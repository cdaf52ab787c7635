import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Modal } from "../../foundation/ui/Modal";
import { useCreateDocumentDesign } from "../api/documentDesigns";

export type NewDocumentDesignModalProps = {
  onClose: () => void;
  onCreated: (designId: string | number) => void;
};

/** Names a new layout and creates it; the caller opens it. */
export function NewDocumentDesignModal({ onClose, onCreated }: NewDocumentDesignModalProps) {
  const { t } = useTranslation();
  const create = useCreateDocumentDesign();
  const [name, setName] = useState("");
  const busy = create.isPending;

  const submit = () => {
    const trimmed = name.trim();
    if (trimmed === "" || busy) return;
    create.mutate(trimmed, { onSuccess: (answer) => onCreated(answer.id) });
  };

  return (
    <Modal
      show
      onHide={() => {
        if (!busy) onClose();
      }}
      backdrop={busy ? "static" : true}
      title={t("label.new_design", "New design")}
      footer={
        <>
          <button type="button" className="btn btn-secondary" disabled={busy} onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </button>
          <button type="submit" form="new-document-design" className="btn btn-primary" disabled={busy}>
            {busy
              ? t("label.creating", "Creating…")
              : t("label.create_and_open_editor", "Create & open editor")}
          </button>
        </>
      }
    >
      <form
        id="new-document-design"
        noValidate
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        {create.isError ? (
          <div className="alert alert-danger" role="alert">
            {create.error.message}
          </div>
        ) : null}
        <label className="form-label" htmlFor="document-design-name">
          {t("label.name", "Name")} <span className="text-danger">*</span>
        </label>
        <input
          id="document-design-name"
          className="form-control"
          required
          autoFocus
          value={name}
          onChange={(event) => setName(event.target.value)}
        />
      </form>
    </Modal>
  );
}
