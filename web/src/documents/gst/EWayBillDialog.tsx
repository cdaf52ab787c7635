import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { DateInput } from "../../foundation/format/DateInput";
import { Alert, Badge } from "../../foundation/ui/Badge";
import { Button, IconButton } from "../../foundation/ui/Button";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { downloadFile } from "../../foundation/ui/downloadFile";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  eWayBillTripsQuery,
  gstFilingFile,
  useRemoveEWayBillTrip,
  useSaveEWayBillReply,
  useSaveEWayBillTrip,
} from "../api/eWayBills";
import { EWayBillRequirementNote } from "./EWayBillRequirementNote";
import { EWayBillValidityBadge } from "./EWayBillValidityBadge";
import {
  ewbDocumentTypeOptions,
  subSupplyTypeOptions,
  transportModeOptions,
  vehicleTypeOptions,
} from "./eWayBillOptions";
import { emptyTripForm, portalReplyBody, tripBody, tripTitle, type TripForm } from "./eWayBillRules";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type EWayBillDialogProps = {
  documentId: string;
  documentType: string;
  documentNumber: string | null;
  onClose: () => void;
};

const messageOf = (failure: unknown, fallback: string) =>
  failure instanceof Error && failure.message ? failure.message : fallback;

/** The transport trips ("Part-B") of an invoice's e-way bill and the portal's reply to the current one. */
export function EWayBillDialog({ documentId, documentType, documentNumber, onClose }: EWayBillDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const trips = useQuery(eWayBillTripsQuery(documentType, documentId));
  const saveTrip = useSaveEWayBillTrip(documentType, documentId);
  const saveReply = useSaveEWayBillReply(documentId);
  const removeTrip = useRemoveEWayBillTrip(documentId);
  const [form, setForm] = useState<TripForm>(emptyTripForm);
  // Each saved trip starts the distance field afresh (a kept 0 would read as the emptied value).
  const [savedTrips, setSavedTrips] = useState(0);
  const [ewbNo, setEwbNo] = useState("");
  const [validUntil, setValidUntil] = useState("");
  const [error, setError] = useState<string | null>(null);
  const bills = trips.data?.eWayBills ?? [];
  const current = bills[0];
  const field = (name: keyof TripForm) => (value: string) =>
    setForm((before) => ({ ...before, [name]: value }));

  const submitTrip = () =>
    saveTrip.mutate(tripBody(form), {
      onSuccess: () => {
        flash.success("e_way_bill_added", "Transport details saved.");
        setForm((before) => ({ ...before, vehicleNo: "", transDistance: "" }));
        setSavedTrips((count) => count + 1);
        setError(null);
      },
      onError: (failure) => setError(messageOf(failure, "Could not save.")),
    });

  const submitReply = () => {
    if (current === undefined) return;
    saveReply.mutate(
      { tripId: current.id, ...portalReplyBody(ewbNo, validUntil) },
      {
        onSuccess: () => {
          flash.success("e_way_bill_reply_saved", "E-way bill number saved.");
          setEwbNo("");
          setValidUntil("");
          setError(null);
        },
        onError: (failure) => setError(messageOf(failure, "Could not save.")),
      },
    );
  };

  const remove = async (tripId: string) => {
    const confirmed = await confirm({
      title: t("label.remove_trip", "Remove trip"),
      body: t("label.remove_trip_confirm", "Remove these transport details? The trips before it are kept."),
      confirmLabel: t("label.remove", "Remove"),
      tone: "danger",
    });
    if (!confirmed) return;
    removeTrip.mutate(tripId, {
      onSuccess: () => flash.success("e_way_bill_removed", "Trip removed."),
      onError: (failure) => setError(messageOf(failure, "Could not remove.")),
    });
  };

  const download = () => {
    const file = gstFilingFile("e-way-bill", documentId, documentNumber);
    downloadFile(file.path, file.fallbackName).catch((failure: unknown) =>
      setError(messageOf(failure, "Download failed.")),
    );
  };

  const tripsBody = () => {
    if (trips.isPending) return <p className="mb-0">{t("label.loading", "Loading…")}</p>;
    // A failed read says so rather than claiming there are no trips.
    if (trips.isError) return <Alert tone="error">{trips.error.message}</Alert>;
    if (bills.length === 0) {
      return (
        <p className="text-body-secondary mb-0">
          {t(
            "label.no_trips_yet",
            "None yet — the EWB-01 download will leave the transport half blank for you to fill on the portal.",
          )}
        </p>
      );
    }
    return (
      <ul className="list-unstyled mb-0 d-grid gap-1">
        {bills.map((bill, index) => (
          <li key={bill.id} className="d-flex align-items-center gap-2" data-testid="e-way-bill-trip">
            <span>
              <strong>{tripTitle(bill)}</strong>
              {bill.transDistance !== null &&
                bill.transDistance !== undefined &&
                ` · ${bill.transDistance} km`}
              {bill.ewbNo !== "" && ` · EWB ${bill.ewbNo}`}
            </span>
            {index === 0 && <Badge tone="success">{t("label.current_trip", "Current")}</Badge>}
            <EWayBillValidityBadge bill={bill} />
            <IconButton
              className="ms-auto text-danger"
              size="sm"
              label={t("label.remove", "Remove")}
              icon={<i className="fas fa-trash" aria-hidden="true" />}
              onClick={() => void remove(bill.id)}
            />
          </li>
        ))}
      </ul>
    );
  };

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={t("label.e_way_bill_transport", "E-way bill — transport details")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.close", "Close")}
          </Button>
          <Button variant="control" onClick={download}>
            <i className="fas fa-truck-fast me-1" aria-hidden="true" />
            {t("label.download_e_way_bill_json", "E-way bill JSON (EWB-01)")}
          </Button>
          <Button variant="primary" onClick={submitTrip} disabled={saveTrip.isPending}>
            {saveTrip.isPending ? t("label.saving", "Saving…") : t("label.save_trip", "Save trip")}
          </Button>
        </>
      }
    >
      {error !== null && <Alert tone="error">{error}</Alert>}
      <EWayBillRequirementNote requirement={trips.data?.requirement} />
      <p className="text-body-secondary small">
        {t(
          "label.e_way_bill_intro",
          "The invoice already supplies Part-A — parties, items and values. These are the Part-B transport details the portal asks for. Each time the goods change vehicle, save a new trip; the most recent one is what the EWB-01 download uses.",
        )}
      </p>
      <div className="row g-3">
        <label className="form-label mb-0 col-md-6">
          {t("label.transport_mode", "Transport mode")}
          <NativeSelect
            clearable={false}
            value={form.transMode}
            onChange={field("transMode")}
            options={transportModeOptions()}
          />
        </label>
        <label className="form-label mb-0 col-md-6">
          {t("label.distance_km", "Distance (km)")}
          <NumberInput
            key={savedTrips}
            min={0}
            max={4000}
            value={form.transDistance}
            onChange={(event) => field("transDistance")(event.target.value)}
          />
          <small className="form-text">
            {t("label.distance_km_hint", "The portal checks this against the two pincodes.")}
          </small>
        </label>
        <label className="form-label mb-0 col-md-6">
          {t("label.sub_supply_type", "Sub-supply type")}
          <NativeSelect
            value={form.subSupplyType}
            onChange={field("subSupplyType")}
            placeholder={t("label.from_the_document", "From the document")}
            options={subSupplyTypeOptions()}
          />
        </label>
        {form.transMode === "1" && (
          <>
            <label className="form-label mb-0 col-md-6">
              {t("label.vehicle_number", "Vehicle number")}
              <Input
                value={form.vehicleNo}
                placeholder="MH12AB1234"
                onChange={(event) => field("vehicleNo")(event.target.value)}
              />
              <small className="form-text">
                {t("label.vehicle_number_hint", "Spaces and dashes are removed for you.")}
              </small>
            </label>
            <label className="form-label mb-0 col-md-6">
              {t("label.vehicle_type", "Vehicle type")}
              <NativeSelect
                clearable={false}
                value={form.vehicleType}
                onChange={field("vehicleType")}
                options={vehicleTypeOptions()}
              />
            </label>
          </>
        )}
        <label className="form-label mb-0 col-md-6">
          {t("label.ewb_document_type", "Document type")}
          <NativeSelect
            value={form.docType}
            onChange={field("docType")}
            placeholder={t("label.tax_invoice_default", "Tax invoice")}
            options={ewbDocumentTypeOptions()}
          />
        </label>
        <label className="form-label mb-0 col-md-6">
          {t("label.transporter_id", "Transporter ID")}
          <Input
            value={form.transporterId}
            onChange={(event) => field("transporterId")(event.target.value)}
          />
          <small className="form-text">
            {t(
              "label.transporter_id_hint",
              "Their GSTIN or TRANSIN — 15 characters. Needed when the vehicle is not known yet.",
            )}
          </small>
        </label>
        <label className="form-label mb-0 col-md-6">
          {t("label.transporter_name", "Transporter name")}
          <Input
            value={form.transporterName}
            onChange={(event) => field("transporterName")(event.target.value)}
          />
        </label>
        <label className="form-label mb-0 col-md-6">
          {t("label.transport_document_no", "Transport document no.")}
          <Input
            value={form.transDocNo}
            placeholder="LR / RR / airway bill"
            onChange={(event) => field("transDocNo")(event.target.value)}
          />
        </label>
        <div className="col-md-6">
          <label className="form-label mb-0" htmlFor="e-way-bill-doc-date">
            {t("label.transport_document_date", "Transport document date")}
          </label>
          <DateInput id="e-way-bill-doc-date" value={form.transDocDate} onChange={field("transDocDate")} />
        </div>
      </div>
      <hr />
      <h6>{t("label.trips_so_far", "Trips so far")}</h6>
      {tripsBody()}
      {current !== undefined && (
        <section className="mt-3" aria-label={t("label.portal_reply", "Portal reply for the current trip")}>
          <h6>{t("label.portal_reply", "Portal reply for the current trip")}</h6>
          <p className="text-body-secondary small">
            {t(
              "label.portal_reply_hint",
              "Once the portal has generated the e-way bill, record its number and validity here so this screen can warn you before it expires.",
            )}
          </p>
          <div className="row g-2 align-items-end">
            <label className="form-label mb-0 col-md-5">
              {t("label.e_way_bill_number", "E-way bill no.")}
              <Input
                value={ewbNo}
                placeholder={current.ewbNo}
                onChange={(event) => setEwbNo(event.target.value)}
              />
            </label>
            <label className="form-label mb-0 col-md-5">
              {t("label.valid_until", "Valid until")}
              <Input
                type="datetime-local"
                value={validUntil}
                onChange={(event) => setValidUntil(event.target.value)}
              />
            </label>
            <div className="col-md-2">
              <Button
                variant="control"
                onClick={submitReply}
                disabled={saveReply.isPending || (ewbNo.trim() === "" && validUntil === "")}
              >
                {t("label.save", "Save")}
              </Button>
            </div>
          </div>
        </section>
      )}
    </Modal>
  );
}
