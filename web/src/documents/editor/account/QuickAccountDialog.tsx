import { useState } from "react";
import { useTranslation } from "react-i18next";
import { AccountRefusedError, createAccount } from "../../../shared/accounts/taxNumbers/api/accounts";
import { TaxNumberInput } from "../../../shared/accounts/taxNumbers/TaxNumberInput";
import { useAccountByTaxNumber } from "../../../shared/accounts/taxNumbers/useAccountByTaxNumber";
import { useTaxTerm } from "../../../foundation/format/taxTerm";
import { AddressEditor } from "../../../foundation/ui/AddressEditor";
import { Alert } from "../../../foundation/ui/Badge";
import { Button } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { Input } from "../../../foundation/ui/Input";
import { Modal } from "../../../foundation/ui/Modal";
import type { SelectOption } from "../../../foundation/ui/Select";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { emptyAddress, type DocumentAddress } from "../../model/documentForm";
import type { AccountType } from "./accountOptions";
import {
  isEmptyAddress,
  otherFieldErrors,
  quickAccountBody,
  quickAccountName,
  type QuickAccountFields,
} from "./quickAccount";
import { useGuardedMutation } from "../../../foundation/actions/useGuardedMutation";

export type QuickAccountPrefill = {
  name: string | null;
  taxNumber: string | null;
  pan: string | null;
  billingAddress: DocumentAddress;
  shippingAddress: DocumentAddress | null;
};

export type QuickAccountDialogProps = {
  accountType: AccountType;
  onHide: () => void;
  onAccountReady: (account: { id: string; name: string; taxNumber: string | null }) => void;
  countries: SelectOption[];
  prefill: QuickAccountPrefill;
};

/** Creates a customer or supplier without leaving the document. */
export function QuickAccountDialog({
  accountType,
  onHide,
  onAccountReady,
  countries,
  prefill,
}: QuickAccountDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const { term: taxTerm, regime } = useTaxTerm();
  const isGst = regime === "gst_in";
  const prefilledDelivery = prefill.shippingAddress !== null && !isEmptyAddress(prefill.shippingAddress);
  const [fields, setFields] = useState<QuickAccountFields>({
    isPerson: false,
    name: prefill.name ?? "",
    firstName: "",
    lastName: "",
    email: "",
    phone: "",
    taxNumber: prefill.taxNumber ?? "",
    pan: prefill.pan ?? "",
    billingAddress: prefill.billingAddress,
    sameAsBilling: !prefilledDelivery,
    shippingAddress: prefill.shippingAddress ?? emptyAddress,
  });
  const [fieldErrors, setFieldErrors] = useState<Record<string, string>>({});
  const [formError, setFormError] = useState<string | null>(null);
  const set = (patch: Partial<QuickAccountFields>) => setFields((current) => ({ ...current, ...patch }));
  const existing = useAccountByTaxNumber(fields.taxNumber, accountType, true);
  const name = quickAccountName(fields);

  const create = useGuardedMutation({
    mutationFn: () => createAccount(quickAccountBody(fields, accountType)),
    onMutate: () => {
      setFieldErrors({});
      setFormError(null);
    },
    onSuccess: ({ id }) => {
      flash.success("account_success_create", "Account successfully created.");
      onAccountReady({ id: String(id), name, taxNumber: fields.taxNumber.trim() || null });
      onHide();
    },
    onError: (failure) => {
      if (failure instanceof AccountRefusedError && failure.status === 422) {
        setFieldErrors(failure.fieldErrors);
        const others = otherFieldErrors(failure.fieldErrors);
        if (others.length > 0) setFormError(others.join(" "));
        return;
      }
      setFormError(
        failure instanceof Error && failure.message
          ? failure.message
          : "Could not create the account. Please try again.",
      );
    },
  });

  const title =
    accountType === "supplier"
      ? t("label.create_supplier", "Create supplier")
      : t("label.create_customer", "Create customer");
  const setAddress = (which: "billingAddress" | "shippingAddress", field: string, text: string) =>
    set({ [which]: { ...fields[which], [field]: text === "" ? null : text } } as Partial<QuickAccountFields>);

  return (
    <Modal
      show
      size="lg"
      onHide={onHide}
      title={title}
      footer={
        <Button
          variant="primary"
          disabled={name.length < 2}
          loading={create.isPending}
          onClick={() => create.mutate()}
        >
          {t("label.create", "Create")}
        </Button>
      }
    >
      {formError && <Alert tone="error">{formError}</Alert>}
      <div className="form-check form-switch mb-3">
        <input
          id="quick-account-person"
          type="checkbox"
          role="switch"
          className="form-check-input"
          checked={fields.isPerson}
          onChange={(event) => set({ isPerson: event.target.checked })}
        />
        <label className="form-check-label" htmlFor="quick-account-person">
          {fields.isPerson ? t("label.person", "Person") : t("label.company", "Company")}
        </label>
      </div>
      {fields.isPerson ? (
        <div className="row">
          <FormField
            className="col"
            label={t("label.first_name", "First name")}
            required
            error={fieldErrors.contactFirstName}
          >
            <Input
              autoFocus
              value={fields.firstName}
              onChange={(event) => set({ firstName: event.target.value })}
            />
          </FormField>
          <FormField
            className="col"
            label={t("label.last_name", "Last name")}
            error={fieldErrors.contactLastName}
          >
            <Input value={fields.lastName} onChange={(event) => set({ lastName: event.target.value })} />
          </FormField>
        </div>
      ) : (
        <FormField label={t("label.name", "Name")} required error={fieldErrors.companyName}>
          <Input autoFocus value={fields.name} onChange={(event) => set({ name: event.target.value })} />
        </FormField>
      )}
      <div className="row">
        <FormField className="col" label={t("label.email", "Email")} error={fieldErrors.email}>
          <Input type="email" value={fields.email} onChange={(event) => set({ email: event.target.value })} />
        </FormField>
        <FormField className="col" label={t("label.phone", "Phone")} error={fieldErrors.phoneOffice}>
          <Input type="tel" value={fields.phone} onChange={(event) => set({ phone: event.target.value })} />
        </FormField>
      </div>
      <TaxNumberInput
        taxNumber={fields.taxNumber}
        pan={fields.pan}
        countryCode={fields.billingAddress.countryCode ?? ""}
        taxTerm={taxTerm}
        showPan={isGst}
        onTaxNumberChange={(text) => set({ taxNumber: text })}
        onPanChange={(text) => set({ pan: text })}
        error={(field) => fieldErrors[field]}
      />
      {existing && (
        <div className="qv-alert qv-alert-info small mb-3" role="status">
          {t("label.tax_number_already_on_account", "This number is already on")} <b>{existing.name}</b>
          {existing.accountNumber ? ` (${existing.accountNumber})` : ""}.{" "}
          <button
            type="button"
            className="btn btn-link btn-sm p-0"
            onClick={() => {
              onAccountReady({ id: String(existing.id), name: existing.name, taxNumber: existing.taxNumber });
              onHide();
            }}
          >
            {t("label.use_this_account", "Use this account")}
          </button>
        </div>
      )}
      <strong>{t("label.billing_address", "Billing address")}</strong>
      <AddressEditor
        value={fields.billingAddress}
        countries={countries}
        onChange={(field, text) => setAddress("billingAddress", field, text)}
      />
      <div className="form-check form-switch my-2">
        <input
          id="quick-account-same"
          type="checkbox"
          role="switch"
          className="form-check-input"
          checked={fields.sameAsBilling}
          onChange={(event) => set({ sameAsBilling: event.target.checked })}
        />
        <label className="form-check-label" htmlFor="quick-account-same">
          {t("label.same_as_billing", "Same as billing")}
        </label>
      </div>
      {!fields.sameAsBilling && (
        <AddressEditor
          value={fields.shippingAddress}
          countries={countries}
          onChange={(field, text) => setAddress("shippingAddress", field, text)}
        />
      )}
    </Modal>
  );
}
