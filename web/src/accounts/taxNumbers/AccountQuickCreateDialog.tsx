import { useQuery, useQueryClient } from "@tanstack/react-query";
import { Link, useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { Select } from "../../foundation/ui/Select";
import { Checkbox } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  AccountRefusedError,
  accountFormOptionDefaults,
  accountFormOptionsQuery,
  accountKeys,
  createAccount,
  type AccountType,
} from "../../shared/accounts/taxNumbers/api/accounts";
import { hiddenFieldErrors, quickCreateBody, type QuickCreateState } from "./quickCreate";
import { TaxNumberInput } from "../../shared/accounts/taxNumbers/TaxNumberInput";
import { useAccountByTaxNumber } from "../../shared/accounts/taxNumbers/useAccountByTaxNumber";
import { useGuardedMutation } from "../../foundation/actions/useGuardedMutation";

export type AccountQuickCreateDialogProps = {
  role: AccountType;
  person: boolean;
  onHide: () => void;
};

const formId = "account-create-form";

/** The small "New Account" dialog: name, contact fields, country and tax number. */
export function AccountQuickCreateDialog({ role, person, onHide }: AccountQuickCreateDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const queryClient = useQueryClient();
  const taxTerm = useTaxTerm();
  const [state, setState] = useState<QuickCreateState>({
    name: "",
    email: "",
    phone: "",
    country: "",
    taxNumber: "",
    pan: "",
    isCustomer: role !== "supplier",
    isSupplier: role === "supplier",
    isPerson: person,
  });
  // Until the user picks or clears a country, the company's country counts.
  const [countryPicked, setCountryPicked] = useState(false);
  const [fieldErrors, setFieldErrors] = useState<Record<string, string>>({});
  const [formError, setFormError] = useState<string | null>(null);
  const update = (patch: Partial<QuickCreateState>) => setState((current) => ({ ...current, ...patch }));

  const options = useQuery({ ...accountFormOptionsQuery(role), throwOnError: true });
  const countries = options.data?.countries ?? accountFormOptionDefaults.countries;
  const country = countryPicked ? state.country : (taxTerm.country ?? "");
  const panShown = taxTerm.regime === "gst_in" && country.toUpperCase() === "IN";
  const lookupType: AccountType = state.isSupplier && !state.isCustomer ? "supplier" : "customer";
  const existing = useAccountByTaxNumber(state.taxNumber, lookupType, true);

  const create = useGuardedMutation({
    mutationFn: () => createAccount(quickCreateBody({ ...state, country }, panShown)),
    onMutate: () => {
      setFieldErrors({});
      setFormError(null);
    },
    onSuccess: async ({ id }) => {
      flash.success("account_success_create", "Account successfully created.");
      await queryClient.invalidateQueries({ queryKey: accountKeys.all });
      onHide();
      void navigate({ to: "/account/view/$id", params: { id: String(id) } });
    },
    onError: (failure) => {
      if (failure instanceof AccountRefusedError && failure.status === 422) {
        setFieldErrors(failure.fieldErrors);
        // An error for a field this dialog does not show would otherwise vanish.
        const hidden = hiddenFieldErrors(failure.fieldErrors, panShown);
        setFormError(hidden.length > 0 ? hidden.join(" ") : null);
        return;
      }
      setFormError(failure.message);
    },
  });

  const errorFor = (field: string) => fieldErrors[field];
  const canCreate = state.name.trim().length >= 2 && !create.isPending;
  const countryOption = countries.find((option) => option.value === country) ?? null;

  return (
    <Modal
      show
      onHide={onHide}
      size="lg"
      title={t("label.new_account", "New Account")}
      footer={
        <div className="d-flex align-items-center gap-2 w-100">
          <span className="text-muted small me-auto">
            {t(
              "help.account_quick_create",
              "Address, bank details and the rest can be added on the account’s page.",
            )}
          </span>
          <Button variant="secondary" onClick={onHide}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button type="submit" form={formId} disabled={!canCreate} loading={create.isPending}>
            {t("label.create", "Create")}
          </Button>
        </div>
      }
    >
      <form
        id={formId}
        onSubmit={(event) => {
          event.preventDefault();
          if (canCreate) create.mutate();
        }}
      >
        {formError !== null && <Alert tone="error">{formError}</Alert>}
        <FormField
          label={t("label.account_name", "Account name")}
          required
          error={errorFor("companyName") ?? errorFor("contactFirstName")}
        >
          <Input autoFocus value={state.name} onChange={(event) => update({ name: event.target.value })} />
        </FormField>
        <div className="row">
          <div className="col-md-6">
            <FormField label={t("label.email", "Email")} error={errorFor("email")}>
              <Input
                type="email"
                value={state.email}
                onChange={(event) => update({ email: event.target.value })}
              />
            </FormField>
          </div>
          <div className="col-md-6">
            <FormField label={t("label.phone", "Phone")} error={errorFor("phoneOffice")}>
              <Input
                type="tel"
                value={state.phone}
                onChange={(event) => update({ phone: event.target.value })}
              />
            </FormField>
          </div>
          <div className="col-md-6">
            <FormField label={t("label.country", "Country")}>
              <Select
                options={countries}
                value={countryOption}
                placeholder={t("label.select", "Select…")}
                onChange={(option) => {
                  setCountryPicked(true);
                  update({ country: option?.value ?? "" });
                }}
              />
            </FormField>
          </div>
          <div className="col-md-6">
            <TaxNumberInput
              taxNumber={state.taxNumber}
              pan={state.pan}
              countryCode={country}
              taxTerm={taxTerm.term}
              showPan={panShown}
              onTaxNumberChange={(taxNumber) => update({ taxNumber })}
              onPanChange={(pan) => update({ pan })}
              error={errorFor}
            />
          </div>
        </div>
        {existing !== null && (
          <Alert tone="warning">
            {t("label.tax_number_already_on_account", "This number is already on")}{" "}
            <Link to="/account/view/$id" params={{ id: String(existing.id) }}>
              <strong>{existing.name}</strong>
            </Link>
            {existing.accountNumber ? ` (${existing.accountNumber})` : ""}.
          </Alert>
        )}
        <div className="d-flex gap-4 flex-wrap">
          <Checkbox
            label={t("label.customer", "Customer")}
            checked={state.isCustomer}
            onChange={(event) => update({ isCustomer: event.target.checked })}
          />
          <Checkbox
            label={t("label.supplier", "Supplier")}
            checked={state.isSupplier}
            onChange={(event) => update({ isSupplier: event.target.checked })}
          />
          <Checkbox
            label={t("label.private_individual", "Private individual")}
            checked={state.isPerson}
            onChange={(event) => update({ isPerson: event.target.checked })}
          />
        </div>
        {errorFor("isCustomer") && <div className="invalid-feedback d-block">{errorFor("isCustomer")}</div>}
      </form>
    </Modal>
  );
}
