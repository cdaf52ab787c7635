import { useQueryClient } from "@tanstack/react-query";
import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { documentKeys } from "../api/documents";
import { importEInvoice } from "../api/purchaseImport";

export type ImportEInvoiceDialogProps = { onClose: () => void };

/** Turns a supplier's e-invoice file into a new purchase and opens it. */
export function ImportEInvoiceDialog({ onClose }: ImportEInvoiceDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const [file, setFile] = useState<File | null>(null);
  const [error, setError] = useState<string | null>(null);
  const [importing, setImporting] = useState(false);

  const submit = async () => {
    setError(null);
    if (file === null) {
      setError("Select an e-invoice file (XML or JSON) to import.");
      return;
    }
    setImporting(true);
    try {
      const answer = await importEInvoice(file);
      flash.success("purchase_import_success", "Purchase created from the e-invoice.");
      void queryClient.invalidateQueries({ queryKey: documentKeys.all });
      onClose();
      void navigate({ to: "/documents/$type/edit/$id", params: { type: "purchase", id: String(answer.id) } });
    } catch (failure) {
      setError((failure instanceof Error && failure.message) || "Import failed.");
    } finally {
      setImporting(false);
    }
  };

  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.import_e_invoice_as_purchase", "Import e-invoice as purchase")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button variant="primary" onClick={() => void submit()} disabled={file === null || importing}>
            {importing ? "Importing…" : "Import"}
          </Button>
        </>
      }
    >
      {error !== null && <Alert tone="error">{error}</Alert>}
      <p className="text-body-secondary">
        Upload a supplier e-invoice — a UBL/Peppol XML file or an India GST e-invoice (IRP JSON). A purchase
        document will be created from it and you will be taken to its edit page.
      </p>
      <label className="form-label mb-0 w-100">
        {t("label.e_invoice_file_xml_or_json", "E-invoice file (XML or JSON)")}
        <input
          type="file"
          className="form-control"
          accept=".xml,.json,text/xml,application/xml,application/json"
          onChange={(event) => setFile(event.target.files?.[0] ?? null)}
        />
      </label>
    </Modal>
  );
}
