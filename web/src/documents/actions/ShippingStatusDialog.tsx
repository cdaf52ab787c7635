import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { usePermissions } from "../../foundation/frame/usePermissions";
import { DateInput } from "../../foundation/format/DateInput";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { Input, Textarea } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { documentStatusKeys, shippingOptionsQuery, useSetShippingStatus } from "../api/documentStatus";
import { EditOptionsToggle } from "./EditOptionsToggle";
import { SelectboxItemsEditor } from "../../shared/documents/selectbox/SelectboxItemsEditor";

export const shippingStatusSelectbox = "Ship status";
export const shippingProviderSelectbox = "Ship via";

export type ShippingStatusDialogProps = {
  documentId: string;
  documentType: string;
  currentStatus?: string | null;
  onClose: () => void;
};

type OpenList = "status" | "provider" | null;

const orNull = (value: string) => (value.trim() === "" ? null : value.trim());

/** Sets one document's shipping status: when, with whom, the tracking number, and a note. */
export function ShippingStatusDialog({
  documentId,
  documentType,
  currentStatus,
  onClose,
}: ShippingStatusDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const queryClient = useQueryClient();
  const canEditOptions = usePermissions().can("SETTING.MODIFY");
  const options = useQuery(shippingOptionsQuery());
  const save = useSetShippingStatus(documentId);
  const [status, setStatus] = useState(currentStatus ?? "");
  const [dateShipped, setDateShipped] = useState("");
  const [provider, setProvider] = useState("");
  const [tracking, setTracking] = useState("");
  const [comments, setComments] = useState("");
  const [notify, setNotify] = useState(false);
  const [openList, setOpenList] = useState<OpenList>(null);
  const [error, setError] = useState<string | null>(null);
  // The status follows a current status that changes while the dialog is open.
  const [shownCurrent, setShownCurrent] = useState(currentStatus);
  if (shownCurrent !== currentStatus) {
    setShownCurrent(currentStatus);
    setStatus(currentStatus ?? "");
  }

  const toggle = (list: Exclude<OpenList, null>) => setOpenList((open) => (open === list ? null : list));
  const optionsChanged = () =>
    void queryClient.invalidateQueries({ queryKey: documentStatusKeys.shippingOptions });

  const submit = () => {
    save.mutate(
      {
        documentType,
        shippingStatus: orNull(status),
        shipmentProvider: orNull(provider),
        shipmentTrackingNumber: orNull(tracking),
        shipmentComments: orNull(comments),
        notifyCustomer: notify,
        dateShipped: dateShipped === "" ? null : dateShipped,
      },
      {
        onSuccess: () => {
          setError(null);
          flash.success("document_shipping_status_updated", "Shipping status updated.");
          onClose();
        },
        onError: (failure) => setError(failure.message || "Update failed."),
      },
    );
  };

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={t("label.set_shipping_status", "Set shipping status")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button variant="primary" onClick={submit} disabled={save.isPending}>
            {save.isPending ? "Saving…" : "Save"}
          </Button>
        </>
      }
    >
      {error !== null && <Alert tone="error">{error}</Alert>}
      <div className="row g-3">
        <div className="col-md-6">
          <label className="form-label mb-0 w-100">
            {t("label.status", "Status")}
            <NativeSelect
              value={status}
              onChange={setStatus}
              placeholder="— none —"
              options={options.data?.statusOptions ?? []}
            />
          </label>
          {canEditOptions && (
            <EditOptionsToggle open={openList === "status"} onToggle={() => toggle("status")} />
          )}
        </div>
        <div className="col-md-6">
          <label className="form-label mb-0 w-100" htmlFor="shipping-date-shipped">
            {t("label.date_shipped", "Date shipped")}
          </label>
          <DateInput id="shipping-date-shipped" value={dateShipped} onChange={setDateShipped} />
        </div>
        <div className="col-md-6">
          <label className="form-label mb-0 w-100">
            {t("label.provider", "Provider")}
            <NativeSelect
              value={provider}
              onChange={setProvider}
              placeholder="— none —"
              options={options.data?.providerOptions ?? []}
            />
          </label>
          {canEditOptions && (
            <EditOptionsToggle open={openList === "provider"} onToggle={() => toggle("provider")} />
          )}
        </div>
        <div className="col-md-6">
          <label className="form-label mb-0 w-100">
            {t("label.tracking_number", "Tracking number")}
            <Input value={tracking} onChange={(event) => setTracking(event.target.value)} />
          </label>
        </div>
        {openList !== null && (
          <div className="col-12">
            <div className="border rounded p-3">
              <h6>
                {openList === "status"
                  ? t("label.shipping_status_options", "Shipping status options")
                  : t("label.shipping_provider_options", "Provider options")}
              </h6>
              <SelectboxItemsEditor
                key={openList}
                code={openList === "status" ? shippingStatusSelectbox : shippingProviderSelectbox}
                onChanged={optionsChanged}
              />
            </div>
          </div>
        )}
        <div className="col-12">
          <label className="form-label mb-0 w-100">
            {t("label.comments", "Comments")}
            <Textarea rows={2} value={comments} onChange={(event) => setComments(event.target.value)} />
          </label>
        </div>
        <div className="col-12">
          <Switch
            label={t("label.notify_customer", "Notify customer")}
            checked={notify}
            onChange={(event) => setNotify(event.target.checked)}
          />
        </div>
      </div>
    </Modal>
  );
}
