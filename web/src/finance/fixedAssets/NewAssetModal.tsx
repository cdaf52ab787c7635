import { useNavigate } from "@tanstack/react-router";
import { useState } from "react";
import { useTranslation } from "react-i18next";
import { DateInput } from "../../foundation/format/DateInput";
import { Button } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import { Select } from "../../foundation/ui/Select";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { useCreateAsset, type AssetCategory } from "./api/fixedAssets";
import { NumberInput } from "../../foundation/ui/NumberInput";

export type NewAssetModalProps = { categories: AssetCategory[]; onClose: () => void };

const numberOr = (text: string, empty: number) => (text.trim() === "" ? empty : Number(text));

/** A new asset as a draft; it opens on its own page once created. */
export function NewAssetModal({ categories, onClose }: NewAssetModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const navigate = useNavigate();
  const create = useCreateAsset();
  const [code, setCode] = useState("");
  const [name, setName] = useState("");
  const [categoryId, setCategoryId] = useState("");
  const [cost, setCost] = useState("");
  const [residual, setResidual] = useState("0");
  const [life, setLife] = useState("");
  const [inService, setInService] = useState("");
  const [problem, setProblem] = useState<string | null>(null);
  const options = categories.map((category) => ({ value: category.id, label: category.name }));

  const chooseCategory = (value: string) => {
    setCategoryId(value);
    const proposed = categories.find((category) => category.id === value)?.defaultUsefulLifeMonths;
    if (life.trim() === "" && proposed !== null && proposed !== undefined) setLife(String(proposed));
  };

  const numbers = [numberOr(cost, 0), numberOr(residual, 0), numberOr(life, 0)];
  const unreadable = numbers.some((value) => !Number.isFinite(value));

  const submit = () => {
    if (name.trim() === "") return;
    if (unreadable) {
      setProblem(t("message.asset_numbers", "Enter the cost, residual value and useful life as numbers."));
      return;
    }
    setProblem(null);
    create.mutate(
      {
        code: code.trim(),
        name: name.trim(),
        categoryId: categoryId === "" ? null : categoryId,
        acquisitionCost: numberOr(cost, 0),
        residualValue: numberOr(residual, 0),
        usefulLifeMonths: life.trim() === "" ? null : Number(life),
        inServiceDate: inService === "" ? null : inService,
        acquisitionDate: inService === "" ? null : inService,
      },
      {
        onSuccess: (answer) => {
          if (answer.id === undefined) {
            setProblem(t("message.asset_not_created", "The service did not say which asset it created."));
            return;
          }
          flash.success("asset_create_success", "Asset created.");
          onClose();
          void navigate({ to: "/fixed-assets/assets/$id", params: { id: answer.id } });
        },
        onError: (error) => setProblem(error.message),
      },
    );
  };

  return (
    <Modal
      show
      onHide={onClose}
      title={t("label.new_fixed_asset", "New fixed asset")}
      footer={
        <>
          <Button variant="secondary" onClick={onClose}>
            {t("label.cancel", "Cancel")}
          </Button>
          <Button
            onClick={submit}
            disabled={name.trim() === "" || create.isPending}
            loading={create.isPending}
          >
            {t("label.create", "Create")}
          </Button>
        </>
      }
    >
      <form
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        {problem && (
          <div className="alert alert-danger" role="alert">
            {problem}
          </div>
        )}
        <div className="row g-3">
          <FormField className="col-md-4" label={t("label.code", "Code")}>
            <Input value={code} onChange={(event) => setCode(event.target.value)} />
          </FormField>
          <FormField className="col-md-8" label={t("label.name", "Name")} required>
            <Input value={name} onChange={(event) => setName(event.target.value)} />
          </FormField>
          <FormField className="col-12" label={t("label.category", "Category")}>
            <Select
              options={options}
              placeholder={t("label.select", "Select…")}
              value={options.find((option) => option.value === categoryId) ?? null}
              onChange={(option) => chooseCategory(option?.value ?? "")}
              menuPortal
            />
          </FormField>
          <FormField className="col-md-6" label={t("label.acquisition_cost", "Acquisition cost")}>
            <NumberInput value={cost} onChange={(event) => setCost(event.target.value)} />
          </FormField>
          <FormField className="col-md-6" label={t("label.residual_value", "Residual value")}>
            <NumberInput value={residual} onChange={(event) => setResidual(event.target.value)} />
          </FormField>
          <FormField className="col-md-6" label={t("label.useful_life_months", "Useful life (months)")}>
            <Input inputMode="numeric" value={life} onChange={(event) => setLife(event.target.value)} />
          </FormField>
          <FormField className="col-md-6" label={t("label.in_service_date", "In-service date")}>
            <DateInput value={inService} onChange={setInService} />
          </FormField>
        </div>
        <button type="submit" hidden aria-hidden="true" tabIndex={-1} />
      </form>
    </Modal>
  );
}
