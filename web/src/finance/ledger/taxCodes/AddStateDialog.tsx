import { useQuery } from "@tanstack/react-query";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { Button } from "../../../foundation/ui/Button";
import { FormField } from "../../../foundation/ui/FormField";
import { Modal } from "../../../foundation/ui/Modal";
import { useFlash } from "../../../foundation/ui/ToastProvider";
import { NativeSelect } from "../../../foundation/ui/NativeSelect";
import { countryStatesQuery, useAddState } from "../api/taxCodes";

export type StateKind = "state" | "province";

export type AddStateDialogProps = { kind: StateKind; onClose: () => void };

/** Adds the sales and purchase codes of another state or province; its list loads while the dialog is open. */
export function AddStateDialog({ kind, onClose }: AddStateDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const states = useQuery(countryStatesQuery(kind === "state" ? "US" : "CA"));
  const add = useAddState();
  const [state, setState] = useState("");
  const isState = kind === "state";

  const confirm = () =>
    add.mutate(state, {
      onSuccess: () => {
        if (isState) flash.success("tax_state_added", "State tax codes created.");
        else flash.success("tax_province_added", "Province tax codes created.");
        onClose();
      },
      onError: (error) =>
        flash.toast.error(error.message || t("label.could_not_add_state", "Could not add the state.")),
    });

  return (
    <Modal
      show
      onHide={onClose}
      backdrop={add.isPending ? "static" : true}
      title={isState ? t("label.add_a_state", "Add a state") : t("label.add_a_province", "Add a province")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose} disabled={add.isPending}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button onClick={confirm} disabled={state === "" || add.isPending}>
            {add.isPending
              ? t("label.saving", "Saving…")
              : isState
                ? t("label.add_state_codes", "Add state codes")
                : t("label.add_province_codes", "Add province codes")}
          </Button>
        </>
      }
    >
      <p>
        {isState
          ? t(
              "label.add_state_help",
              "Charging sales tax in another state? This creates that state’s sales and purchase tax codes, seeded at its statutory base rate — adjust the rate afterwards if your locality adds district taxes. Typically needed when you have a physical presence there, or cross its economic-nexus threshold (commonly $100k in sales or 200 transactions per year).",
            )
          : t(
              "label.add_province_help",
              "Selling to customers in another province? Registrants generally charge the destination province’s GST/HST rate. This creates that province’s sales and purchase tax codes at the statutory rates — including the provincial part (PST/QST) where one applies. Note that PST registration is separate and provincial.",
            )}
      </p>
      <FormField
        label={isState ? t("label.state", "State") : t("label.province", "Province")}
        help={
          isState
            ? t(
                "label.add_state_tip",
                "Tip: set the new code as the default tax code on your customers in that state, and their invoices pick it up automatically.",
              )
            : t(
                "label.add_province_tip",
                "Tip: set the new code as the default tax code on your customers in that province, and their invoices pick it up automatically.",
              )
        }
      >
        <NativeSelect
          value={state}
          onChange={setState}
          options={(states.data?.states ?? []).map((name) => ({ value: name, label: name }))}
        />
      </FormField>
    </Modal>
  );
}
