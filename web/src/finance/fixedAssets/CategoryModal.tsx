import { useState } from "react";
import { useTranslation } from "react-i18next";
import { RecordDialog } from "../../foundation/scaffold/RecordDialog";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { LedgerAccountSelect } from "../ledger/options/LedgerAccountSelect";
import {
  categoryAccountFields,
  useSaveCategory,
  type AssetCategory,
  type CategoryAccountField,
} from "./api/fixedAssets";

export type CategoryModalProps = { category: AssetCategory | null; onClose: () => void };

type Accounts = Record<CategoryAccountField, string>;

/** Creates or edits an asset category with the ledger accounts its assets post to. */
export function CategoryModal({ category, onClose }: CategoryModalProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const save = useSaveCategory();
  const [name, setName] = useState(category?.name ?? "");
  const [life, setLife] = useState(
    category?.defaultUsefulLifeMonths === null || category === null
      ? ""
      : String(category.defaultUsefulLifeMonths),
  );
  const [accounts, setAccounts] = useState<Accounts>(
    () =>
      Object.fromEntries(categoryAccountFields.map((field) => [field, category?.[field] ?? ""])) as Accounts,
  );
  const lifeNumber = Number(life);
  const lifeInvalid = life.trim() !== "" && (!Number.isInteger(lifeNumber) || lifeNumber < 1);

  const account = (field: CategoryAccountField, label: string, help: string) => (
    <FormField label={label} help={help}>
      <LedgerAccountSelect
        value={accounts[field]}
        onChange={(value) => setAccounts((current) => ({ ...current, [field]: value }))}
      />
    </FormField>
  );

  const submit = () => {
    if (lifeInvalid) return;
    save.mutate(
      {
        categoryId: category?.id ?? null,
        body: {
          name: name.trim(),
          defaultUsefulLifeMonths: life.trim() === "" ? null : lifeNumber,
          ...(Object.fromEntries(
            categoryAccountFields.map((field) => [field, accounts[field] === "" ? null : accounts[field]]),
          ) as Record<CategoryAccountField, string | null>),
        },
      },
      {
        onSuccess: () => {
          if (category === null) flash.success("asset_category_create_success", "Asset category created.");
          else flash.success("asset_category_update_success", "Asset category updated.");
          onClose();
        },
      },
    );
  };

  return (
    <RecordDialog
      title={
        category === null
          ? t("label.new_category", "New category")
          : t("label.edit_category", "Edit category")
      }
      onClose={onClose}
      size="lg"
      onSave={submit}
      saving={save.isPending}
      saveDisabled={lifeInvalid}
      error={save.error}
    >
      <div className="row g-3">
        <FormField className="col-md-8" label={t("label.name", "Name")}>
          <Input value={name} onChange={(event) => setName(event.target.value)} />
        </FormField>
        <FormField
          className="col-md-4"
          label={t("label.default_useful_life_months", "Default useful life (months)")}
          error={lifeInvalid ? t("message.whole_months", "Enter a whole number of months.") : undefined}
        >
          <Input
            inputMode="numeric"
            value={life}
            isInvalid={lifeInvalid}
            onChange={(event) => setLife(event.target.value)}
          />
        </FormField>
      </div>
      {account(
        "depreciationExpenseLedgerAccountId",
        t("label.depreciation_expense_account", "Depreciation expense account"),
        t("help.depreciation_expense_account", "Debited each period."),
      )}
      {account(
        "accumDepreciationLedgerAccountId",
        t("label.accumulated_depreciation_account", "Accumulated depreciation account"),
        t("help.accumulated_depreciation_account", "Credited each period (contra-asset)."),
      )}
      {account(
        "assetLedgerAccountId",
        t("label.asset_account", "Asset account"),
        t("help.asset_account", "Balance-sheet asset account (used on disposal)."),
      )}
      <hr />
      <p className="small text-muted">
        {t("label.disposal_accounts", "Disposal accounts (used when an asset is sold/scrapped):")}
      </p>
      {account(
        "gainLossLedgerAccountId",
        t("label.gain_loss_account", "Gain/loss account"),
        t("help.gain_loss_account", "Gain credited / loss debited here."),
      )}
      {account(
        "disposalClearingLedgerAccountId",
        t("label.proceeds_clearing_account", "Proceeds / clearing account"),
        t("help.proceeds_clearing_account", "Where sale proceeds are debited."),
      )}
      <hr />
      <p className="small text-muted">
        {t(
          "label.revaluation_accounts",
          "Revaluation accounts (used when an asset is revalued or impaired):",
        )}
      </p>
      {account(
        "revaluationReserveLedgerAccountId",
        t("label.revaluation_reserve_account", "Revaluation reserve account"),
        t("help.revaluation_reserve_account", "Equity account credited on an upward revaluation."),
      )}
      {account(
        "impairmentLossLedgerAccountId",
        t("label.impairment_loss_account", "Impairment loss account"),
        t("help.impairment_loss_account", "P&L account debited on a downward revaluation (impairment)."),
      )}
    </RecordDialog>
  );
}
