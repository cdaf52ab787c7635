import { useQuery, useQueryClient } from "@tanstack/react-query";
import { useEffect, useState } from "react";
import { useTranslation } from "react-i18next";
import {
  productTranslationsQuery,
  useSaveProductTranslations,
  type ProductTranslation,
} from "../api/products";
import { TranslationRows } from "./TranslationRows";

export type EditTranslationsTabProps = { productId: string };

/** The stored translations of a product, saved on their own. */
export function EditTranslationsTab({ productId }: EditTranslationsTabProps) {
  const { t } = useTranslation();
  const queryClient = useQueryClient();
  const answer = useQuery(productTranslationsQuery(productId));
  const save = useSaveProductTranslations(productId);
  const [rows, setRows] = useState<ProductTranslation[]>([]);
  const [dirty, setDirty] = useState(false);
  const [saved, setSaved] = useState(false);

  // A fresh answer replaces the rows only while nothing typed is waiting to be saved.
  const [seen, setSeen] = useState(answer.data);
  if (answer.data !== seen) {
    setSeen(answer.data);
    if (answer.data && !dirty) setRows(answer.data.translations);
  }

  useEffect(() => {
    if (!saved) return;
    const timer = window.setTimeout(() => setSaved(false), 2000);
    return () => window.clearTimeout(timer);
  }, [saved]);

  return (
    <div>
      <p className="text-muted small">
        {t(
          "label.translations_saved_independently",
          "Per-language name & description overrides. Saved independently of the main form.",
        )}
      </p>
      {answer.isPending ? (
        <p className="text-muted">{t("label.loading_translations", "Loading translations…")}</p>
      ) : null}
      {answer.isError ? <p className="text-danger">{answer.error.message}</p> : null}
      {answer.data ? (
        <TranslationRows
          rows={rows}
          languages={answer.data.languages}
          onChange={(next) => {
            setDirty(true);
            setRows(next);
          }}
        />
      ) : null}
      <div className="d-flex align-items-center gap-2 mt-3">
        <button
          type="button"
          className="btn btn-primary btn-sm"
          disabled={save.isPending}
          onClick={() =>
            save.mutate(rows, {
              onSuccess: () => {
                setDirty(false);
                setSaved(true);
                const fresh = queryClient.getQueryData(productTranslationsQuery(productId).queryKey);
                if (fresh) setRows(fresh.translations);
              },
            })
          }
        >
          {save.isPending ? t("label.saving", "Saving…") : t("label.save_translations", "Save translations")}
        </button>
        {saved ? <span className="text-success small">{t("label.saved", "Saved")}</span> : null}
        {save.isError ? (
          <span className="text-danger small">{t("label.save_failed", "Save failed")}</span>
        ) : null}
      </div>
    </div>
  );
}
