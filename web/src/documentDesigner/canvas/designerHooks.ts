import { useMemo } from "react";
import { useDispatch, useSelector } from "react-redux";
import type { DocumentData, DocumentDesignState } from "../model/designFormat";
import { sampleDocumentData } from "../model/sampleDocumentData";
import type { DesignerAction } from "../store/designerActions";
import type { DesignerStoreState } from "../store/designerRootReducer";
import { selectEffectiveDesign, selectEffectiveLabels } from "../store/designerSelectors";
import type { MoneyFormat } from "./documentTableLayout";

export function useDesignerSelector<T>(select: (state: DesignerStoreState) => T): T {
  return useSelector(select);
}

export function useDesignerDispatch(): (action: DesignerAction) => void {
  return useDispatch();
}

export type BlockData = {
  design: DocumentDesignState;
  labels: Record<string, string>;
  placeholders: Record<string, string>;
  data: DocumentData;
  money: MoneyFormat;
  isSample: boolean;
};

/** What every block draws from: the effective design and labels, the placeholders and the document. */
export function useBlockData(): BlockData {
  const design = useDesignerSelector(selectEffectiveDesign);
  const labels = useDesignerSelector(selectEffectiveLabels);
  const placeholders = useDesignerSelector((state) => state.placeholders);
  const documentData = useDesignerSelector((state) => state.documentData);
  const currencySymbol = useDesignerSelector((state) => state.currencySymbol);
  const decimalSymbol = useDesignerSelector((state) => state.decimalSymbol);
  const thousandSymbol = useDesignerSelector((state) => state.thousandSymbol);
  const sample = useMemo(() => sampleDocumentData(labels), [labels]);
  const money = useMemo(
    () => ({ currencySymbol, decimalSymbol, thousandSymbol }),
    [currencySymbol, decimalSymbol, thousandSymbol],
  );
  return { design, labels, placeholders, data: documentData ?? sample, money, isSample: !documentData };
}

/** A designer label with its English fallback. */
export function labelOr(labels: Record<string, string | undefined>, key: string, fallback: string): string {
  const text = labels[key];
  return typeof text === "string" && text !== "" ? text : fallback;
}
