import { useQuery } from "@tanstack/react-query";
import { useParams } from "@tanstack/react-router";
import { useState, type ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { humanizeKey } from "../../../foundation/format/humanizeKey";
import { usePageTitle } from "../../../foundation/navigation/PageTitleContext";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { Select, type SelectOption } from "../../../foundation/ui/Select";
import { Switch } from "../../../foundation/ui/Switch";
import {
  sequenceNumbersCollection,
  settingsFormOptionsQuery,
  settingsRecordQuery,
  unitsCollection,
  workflowStatusesCollection,
  type SettingsCollection,
  type SettingsFormOptions,
} from "../../api/documentSettings";
import {
  emptySequenceForm,
  emptyUnitForm,
  emptyWorkflowStatusForm,
  formatUsesSign,
  sequencePayload,
  sequenceToForm,
  unitPayload,
  unitToForm,
  workflowStatusToForm,
  workflowStatusTypes,
  type SequenceForm,
  type UnitForm,
  type WorkflowStatusForm,
} from "../model/recordForms";
import type { TermRecord } from "../model/termForms";
import { SettingsFormShell } from "../SettingsFormShell";
import { SettingsLoadError } from "../SettingsLoadError";
import { NumberInput } from "../../../foundation/ui/NumberInput";

const chosen = (choices: SelectOption[], value: string) =>
  choices.find((choice) => choice.value === value) ?? null;

function useFormState<F extends object>(initial: () => F) {
  const [form, setForm] = useState<F>(initial);
  const set = <K extends keyof F>(field: K, value: F[K]) =>
    setForm((current) => ({ ...current, [field]: value }));
  return [form, set] as const;
}

/** Waits for an edit page's record (and options), then shows the form; a failed read shows its error. */
function EditLoader({
  id,
  collection,
  listPath,
  record,
  withOptions,
  children,
}: {
  id: string;
  collection: SettingsCollection;
  listPath: string;
  record: string;
  withOptions: boolean;
  children: (record: TermRecord, options: SettingsFormOptions | null) => ReactNode;
}) {
  const { t } = useTranslation();
  const loaded = useQuery(settingsRecordQuery(collection, id));
  const options = useQuery({ ...settingsFormOptionsQuery(collection), enabled: withOptions });
  const error = loaded.error ?? (withOptions ? options.error : null);
  if (error) return <SettingsLoadError error={error} record={record} backTo={listPath} />;
  if (!loaded.data || (withOptions && !options.data)) return <p>{t("label.loading", "Loading…")}</p>;
  return <>{children(loaded.data, options.data ?? null)}</>;
}

type SequenceFormViewProps = { id: string | null; record: TermRecord | null; options: SettingsFormOptions };

function SequenceFormView({ id, record, options }: SequenceFormViewProps) {
  const { t } = useTranslation();
  const [form, set] = useFormState<SequenceForm>(() =>
    record === null ? emptySequenceForm : sequenceToForm(record),
  );
  const typeOptions: SelectOption[] = [
    ...(id === null ? [{ value: "", label: "— select type —" }] : []),
    ...options.sequenceTypes.map((type) => ({ value: type, label: id === null ? humanizeKey(type) : type })),
  ];
  const resetOptions: SelectOption[] = Object.entries(options.resetPeriods).map(([value, label]) => ({
    value,
    label,
  }));
  return (
    <SettingsFormShell
      collection={sequenceNumbersCollection}
      id={id}
      listPath="/settings/sequence-numbers"
      formName="settings-sequence-numbers"
      createLabel="Create sequence"
      recordName={record === null ? undefined : String(record.name ?? "")}
      flashes={{
        create: ["sequence_create_success", "Sequence created."],
        update: ["sequence_update_success", "Sequence updated."],
      }}
      toastFallback={null}
      payload={() => sequencePayload(form)}
    >
      {(errors) => (
        <>
          <FormField className="col-md-6" label={t("label.name", "Name")} required error={errors.name}>
            <Input value={form.name} onChange={(event) => set("name", event.target.value)} />
          </FormField>
          <FormField
            className="col-md-6"
            label={t("label.type", "Type")}
            required
            error={errors.sequenceType}
          >
            <Select
              options={typeOptions}
              placeholder="— select type —"
              isClearable={false}
              value={form.sequenceType === "" && id !== null ? null : chosen(typeOptions, form.sequenceType)}
              onChange={(choice) => set("sequenceType", choice?.value ?? "")}
            />
          </FormField>
          <FormField
            className="col-md-6"
            label={t("label.format", "Format")}
            required
            error={errors.sequenceFormat}
          >
            <Select
              options={options.formatOptions}
              isClearable={false}
              value={chosen(options.formatOptions, form.sequenceFormat)}
              onChange={(choice) => set("sequenceFormat", choice?.value ?? "")}
            />
          </FormField>
          {formatUsesSign(form.sequenceFormat) ? (
            <FormField className="col-md-6" label={t("label.sign", "Sign")} error={errors.sign}>
              <Input value={form.sign} onChange={(event) => set("sign", event.target.value)} />
            </FormField>
          ) : null}
          <FormField
            className="col-md-3"
            label={t("label.start_number", "Start number")}
            error={errors.numberStart}
          >
            <Input
              className={id === null ? "font-monospace" : undefined}
              value={form.numberStart}
              onChange={(event) => set("numberStart", event.target.value)}
            />
          </FormField>
          <FormField
            className="col-md-3"
            label={t("label.current_number", "Current number")}
            error={errors.numberCurrent}
          >
            <NumberInput
              min={0}
              value={form.numberCurrent}
              onChange={(event) => set("numberCurrent", event.target.value)}
            />
          </FormField>
          <FormField
            className="col-md-6"
            label={t("label.reset_period", "Reset period")}
            error={errors.resetPeriod}
          >
            <Select
              options={resetOptions}
              isClearable={false}
              value={chosen(resetOptions, form.resetPeriod)}
              onChange={(choice) => set("resetPeriod", choice?.value ?? "")}
            />
          </FormField>
          <div className="col-12">
            <Switch
              label={t("label.set_as_default", "Set as default")}
              checked={form.isDefault}
              onChange={(event) => set("isDefault", event.target.checked)}
            />
            <Switch
              label={t("label.same_number_as_related_document", "Same number as related document")}
              checked={form.sameAsRelatedDocument}
              onChange={(event) => set("sameAsRelatedDocument", event.target.checked)}
            />
            {form.sequenceType === "invoice" ? (
              <Switch
                label={t("label.invoice_number_same_as_quote", "Invoice number same as quote")}
                checked={form.isInvoiceNumberSameAsQuote}
                onChange={(event) => set("isInvoiceNumberSameAsQuote", event.target.checked)}
              />
            ) : null}
          </div>
        </>
      )}
    </SettingsFormShell>
  );
}

export function SequenceNumberCreatePage() {
  const { t } = useTranslation();
  const options = useQuery(settingsFormOptionsQuery(sequenceNumbersCollection));
  if (options.isError)
    return <SettingsLoadError error={options.error} record="Sequence" backTo="/settings/sequence-numbers" />;
  if (!options.data) return <p>{t("label.loading", "Loading…")}</p>;
  return <SequenceFormView id={null} record={null} options={options.data} />;
}

export function SequenceNumberEditPage() {
  const { id } = useParams({ from: "/settings/sequence-numbers/$id/edit" });
  return (
    <EditLoader
      id={id}
      collection={sequenceNumbersCollection}
      listPath="/settings/sequence-numbers"
      record="Sequence"
      withOptions
    >
      {(record, options) => (
        <SequenceFormView
          key={String(record.id)}
          id={String(record.id)}
          record={record}
          options={options ?? emptyOptions}
        />
      )}
    </EditLoader>
  );
}

const emptyOptions: SettingsFormOptions = {
  documentTypes: [],
  languages: [],
  docTypeLabels: {},
  sequenceTypes: [],
  formatOptions: [],
  resetPeriods: {},
};

function UnitFormView({ id, record }: { id: string | null; record: TermRecord | null }) {
  const { t } = useTranslation();
  const [form, set] = useFormState<UnitForm>(() => (record === null ? emptyUnitForm : unitToForm(record)));
  return (
    <SettingsFormShell
      collection={unitsCollection}
      id={id}
      listPath="/settings/units"
      formName="settings-units"
      createLabel="Create unit"
      recordName={record === null ? undefined : String(record.name ?? "")}
      flashes={{
        create: ["units_success_create", "Unit created."],
        update: ["units_success_update", "Unit updated."],
      }}
      toastFallback={null}
      payload={() => unitPayload(form)}
    >
      {(errors) => (
        <>
          <FormField className="col-md-6" label={t("label.name", "Name")} required error={errors.name}>
            <Input value={form.name} onChange={(event) => set("name", event.target.value)} />
          </FormField>
          <FormField className="col-md-3" label={t("label.symbol", "Symbol")} error={errors.symbol}>
            <Input value={form.symbol} onChange={(event) => set("symbol", event.target.value)} />
          </FormField>
          <FormField className="col-md-3" label={t("label.quantity", "Quantity")} error={errors.quantity}>
            <Input value={form.quantity} onChange={(event) => set("quantity", event.target.value)} />
          </FormField>
          <FormField
            className="col-md-6"
            label={t("label.decimal_places_0_10", "Decimal places (0–10)")}
            error={errors.numberOfDecimals}
          >
            <NumberInput
              min={0}
              max={10}
              value={form.numberOfDecimals}
              onChange={(event) => set("numberOfDecimals", event.target.value)}
            />
          </FormField>
          <div className="col-12">
            <Switch
              label={t("label.show_in_unit_lists", "Show in unit lists")}
              checked={form.isShown}
              onChange={(event) => set("isShown", event.target.checked)}
            />
            <Switch
              label={t("label.set_as_default_unit", "Set as default unit")}
              checked={form.isDefault}
              onChange={(event) => set("isDefault", event.target.checked)}
            />
            <Switch
              label={t("label.colli_unit", "Colli unit")}
              checked={form.isColli}
              onChange={(event) => set("isColli", event.target.checked)}
            />
          </div>
          {form.isColli ? (
            <FormField
              className="col-md-6"
              label={t("label.items_per_colli", "Items per colli")}
              error={errors.colliItems}
            >
              <NumberInput
                min={0}
                value={form.colliItems}
                onChange={(event) => set("colliItems", event.target.value)}
              />
            </FormField>
          ) : null}
        </>
      )}
    </SettingsFormShell>
  );
}

export function UnitCreatePage() {
  usePageTitle("New unit");
  return <UnitFormView id={null} record={null} />;
}

export function UnitEditPage() {
  const { id } = useParams({ from: "/settings/units/$id/edit" });
  return (
    <EditLoader
      id={id}
      collection={unitsCollection}
      listPath="/settings/units"
      record="Unit"
      withOptions={false}
    >
      {(record) => <UnitFormView key={String(record.id)} id={String(record.id)} record={record} />}
    </EditLoader>
  );
}

function WorkflowStatusFormView({ id, record }: { id: string | null; record: TermRecord | null }) {
  const { t } = useTranslation();
  const [form, set] = useFormState<WorkflowStatusForm>(() =>
    record === null ? emptyWorkflowStatusForm : workflowStatusToForm(record),
  );
  const typeOptions: SelectOption[] = workflowStatusTypes.map(([value, key, english]) => ({
    value,
    label: t(key, english),
  }));
  return (
    <SettingsFormShell
      collection={workflowStatusesCollection}
      id={id}
      listPath="/settings/workflow-statuses"
      formName="settings-workflow-statuses"
      createLabel="Create status"
      flashes={{
        create: ["workflow_status_create_success", "Status created."],
        update: ["workflow_status_update_success", "Status updated."],
      }}
      toastFallback={null}
      payload={() => ({ ...form })}
    >
      {(errors) => (
        <>
          <FormField className="col-md-6" label={t("label.status", "Status")} required error={errors.status}>
            <Input value={form.status} onChange={(event) => set("status", event.target.value)} />
          </FormField>
          <FormField className="col-md-6" label={t("label.type", "Type")} required error={errors.type}>
            <Select
              options={typeOptions}
              placeholder="— select type —"
              value={chosen(typeOptions, form.type)}
              onChange={(choice) => set("type", choice?.value ?? "")}
            />
          </FormField>
          <div className="col-12">
            <Switch
              label={t("label.set_as_default", "Set as default")}
              checked={form.isDefault}
              onChange={(event) => set("isDefault", event.target.checked)}
            />
            <Switch
              label={t("label.disabled", "Disabled")}
              checked={form.isDisabled}
              onChange={(event) => set("isDisabled", event.target.checked)}
            />
          </div>
        </>
      )}
    </SettingsFormShell>
  );
}

export function WorkflowStatusCreatePage() {
  return <WorkflowStatusFormView id={null} record={null} />;
}

export function WorkflowStatusEditPage() {
  const { id } = useParams({ from: "/settings/workflow-statuses/$id/edit" });
  return (
    <EditLoader
      id={id}
      collection={workflowStatusesCollection}
      listPath="/settings/workflow-statuses"
      record="Workflow status"
      withOptions={false}
    >
      {(record) => <WorkflowStatusFormView key={String(record.id)} id={String(record.id)} record={record} />}
    </EditLoader>
  );
}
