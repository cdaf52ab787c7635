import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { FieldErrorsError } from "../../foundation/api/fieldErrors";
import { AddressEditor } from "../../foundation/ui/AddressEditor";
import { Alert } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input, Textarea } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { Checkbox } from "../../foundation/ui/Switch";
import { useSaveAddress, type AddressDraft } from "../api/accountAddresses";
import { accountFormOptionsQuery } from "../../shared/accounts/taxNumbers/api/accounts";

export type AddressDialogProps = { accountId: string; start: AddressDraft; onClose: () => void };

/** One address of the book, new or edited. */
export function AddressDialog({ accountId, start, onClose }: AddressDialogProps) {
  const { t } = useTranslation();
  const options = useQuery(accountFormOptionsQuery("customer"));
  const save = useSaveAddress(accountId);
  const [draft, setDraft] = useState<AddressDraft>(start);
  const [errors, setErrors] = useState<Record<string, string>>({});
  const [failure, setFailure] = useState<string | null>(null);
  const set = <K extends keyof AddressDraft>(field: K, value: AddressDraft[K]) =>
    setDraft((current) => ({ ...current, [field]: value }));

  // A refused save says why instead of leaving the dialog open in silence.
  const submit = () => {
    setFailure(null);
    save.mutate(draft, {
      onSuccess: onClose,
      onError: (error) => {
        setErrors(error instanceof FieldErrorsError ? error.fieldErrors : {});
        setFailure(error.message);
      },
    });
  };

  return (
    <Modal
      show
      size="lg"
      onHide={onClose}
      title={
        start.id === null ? t("label.add_address", "Add address") : t("label.edit_address", "Edit address")
      }
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button variant="primary" disabled={save.isPending} onClick={submit}>
            {save.isPending ? t("label.saving", "Saving…") : t("label.save", "Save")}
          </Button>
        </>
      }
    >
      {failure !== null && (
        <Alert tone="error" className="mb-3">
          {failure}
        </Alert>
      )}
      <FormField label={t("label.type", "Type")} error={errors.addressType}>
        <NativeSelect
          clearable={false}
          value={draft.addressType}
          options={[
            { value: "billing", label: t("label.billing", "Billing") },
            { value: "shipping", label: t("label.shipping", "Shipping") },
            { value: "other", label: t("label.other", "Other") },
          ]}
          onChange={(value) => set("addressType", value)}
        />
      </FormField>
      <FormField label={t("label.name", "Name")} error={errors.accountName}>
        <Input value={draft.accountName} onChange={(event) => set("accountName", event.target.value)} />
      </FormField>
      <AddressEditor
        value={draft}
        countries={options.data?.countries ?? []}
        streetRows={2}
        streetError={errors.street}
        postalCodeError={errors.postalCode}
        cityError={errors.city}
        stateError={errors.state}
        onChange={(field, value) => set(field, value)}
      />
      {errors.countryCode && <div className="invalid-feedback d-block mb-2">{errors.countryCode}</div>}
      <FormField
        label={t("label.language_locale", "Language / locale")}
        tip="tooltip.country_name_translation"
      >
        <NativeSelect
          value={draft.locale}
          options={options.data?.languages ?? []}
          onChange={(value) => set("locale", value)}
        />
      </FormField>
      <FormField label={t("label.contact_person", "Contact person")}>
        <Input value={draft.contactPerson} onChange={(event) => set("contactPerson", event.target.value)} />
      </FormField>
      <FormField label={t("label.phone", "Phone")}>
        <Input type="tel" value={draft.phone} onChange={(event) => set("phone", event.target.value)} />
      </FormField>
      <FormField label={t("label.description", "Description")}>
        <Textarea
          rows={2}
          value={draft.description}
          onChange={(event) => set("description", event.target.value)}
        />
      </FormField>
      <Checkbox
        label={t("label.show_country_in_address", "Show country in address")}
        checked={draft.isCountryShown}
        onChange={(event) => set("isCountryShown", event.target.checked)}
      />
      <Checkbox
        label={t("label.default_for_type", "Default for this type")}
        checked={draft.isDefault}
        onChange={(event) => set("isDefault", event.target.checked)}
      />
    </Modal>
  );
}
