import { useQuery } from "@tanstack/react-query";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import { useTaxTerm } from "../../foundation/format/taxTerm";
import { HeaderActions } from "../../foundation/navigation/HeaderActions";
import { usePageTitle } from "../../foundation/navigation/PageTitleContext";
import { useUnsavedChanges } from "../../foundation/navigation/useUnsavedChanges";
import { Alert } from "../../foundation/ui/Badge";
import { FormSection } from "../../foundation/ui/FormSection";
import { Switch } from "../../foundation/ui/Switch";
import { useFlash } from "../../foundation/ui/ToastProvider";
import {
  companyInformationQuery,
  useSaveCompanyInformation,
  type CompanyInformation,
} from "../api/companyInformation";
import { isBillingCountryOutsideRegime, toInformationPayload } from "../model/companyInformationFields";
import { AddressBlock } from "./AddressBlock";
import { BankDetailsTile } from "./BankDetailsTile";
import { CompanyDetailsTile } from "./CompanyDetailsTile";
import { CompanyLogoTile } from "./CompanyLogoTile";

const SAVED_NOTE_MS = 3000;

type EditorProps = { information: CompanyInformation };

function CompanyInformationEditor({ information }: EditorProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const { regime } = useTaxTerm();
  const save = useSaveCompanyInformation();
  const [values, setValues] = useState(information.values);
  const changes = useUnsavedChanges();
  const [failed, setFailed] = useState(false);
  const [savedNote, setSavedNote] = useState(false);
  useEffect(() => {
    if (!savedNote) return;
    const timer = window.setTimeout(() => setSavedNote(false), SAVED_NOTE_MS);
    return () => window.clearTimeout(timer);
  }, [savedNote]);
  const onChange = (field: string, value: unknown) => {
    setValues((current) => ({ ...current, [field]: value }));
    changes.changed();
  };
  const outsideRegime = isBillingCountryOutsideRegime(values.billingCountryCode, regime);
  const saveFailed = t("label.save_failed_please_try_again", {
    defaultValue: "Save failed. Please try again.",
  });

  const submit = async () => {
    setFailed(false);
    try {
      await save.mutateAsync(toInformationPayload(values));
      changes.saved();
      flash.success("information_modify_success", "Company information saved.");
      setSavedNote(true);
    } catch (error) {
      flash.toast.error(error instanceof Error && error.message ? error.message : saveFailed);
      setFailed(true);
    }
  };

  const tile = { information, values, onChange };
  return (
    <>
      <HeaderActions>
        <button
          type="button"
          className="btn btn-primary"
          disabled={save.isPending || outsideRegime}
          onClick={submit}
        >
          {save.isPending
            ? t("label.saving", { defaultValue: "Saving…" })
            : t("label.save", { defaultValue: "Save" })}
        </button>
      </HeaderActions>
      {failed && <Alert tone="error">{saveFailed}</Alert>}
      {savedNote && (
        <Alert tone="success">{t("label.saved_successfully", { defaultValue: "Saved successfully." })}</Alert>
      )}
      <div className="row g-3">
        <div className="col-lg-6">
          <CompanyDetailsTile {...tile} />
          <CompanyLogoTile logoUrl={information.companyLogoUrl} />
        </div>
        <div className="col-lg-6">
          <FormSection tile title={t("label.billing_address", { defaultValue: "Billing address" })}>
            <AddressBlock
              {...tile}
              prefix="billing"
              countryError={
                outsideRegime
                  ? t("help.country_outside_tax_regime", {
                      defaultValue:
                        "This country does not belong to your tax regime. Pick a country under that regime, or change the tax regime in Settings → Finance Settings first.",
                    })
                  : null
              }
            />
          </FormSection>
          <FormSection tile title={t("label.shipping_address", { defaultValue: "Shipping address" })}>
            <Switch
              label={t("label.same_as_billing_address", { defaultValue: "Same as billing address" })}
              checked={values.shippingIsSameAsBilling === true}
              onChange={(event) => onChange("shippingIsSameAsBilling", event.target.checked)}
            />
            {values.shippingIsSameAsBilling !== true && <AddressBlock {...tile} prefix="shipping" />}
          </FormSection>
          <BankDetailsTile {...tile} />
        </div>
      </div>
    </>
  );
}

/** The company's master data: identity, logo, addresses and bank details. */
export function CompanyInformationForm() {
  const { t } = useTranslation();
  usePageTitle(t("label.company_information", { defaultValue: "Company information" }));
  const information = useQuery(companyInformationQuery());
  if (information.error) return <Alert tone="error">{information.error.message}</Alert>;
  if (!information.data) return <p>{t("label.loading", { defaultValue: "Loading…" })}</p>;
  return <CompanyInformationEditor information={information.data} />;
}
