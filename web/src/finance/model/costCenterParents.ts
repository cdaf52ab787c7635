import { treeParentChoices } from "../../foundation/format/treeParents";

type CostCenterLink = { id: string; parentCostCenterId: string | null };

/** The cost centres a centre may sit below: none of its own descendants. */
export const costCenterParentChoices = <C extends CostCenterLink>(
  centers: readonly C[],
  centerId: string | null,
): C[] => treeParentChoices(centers, centerId, (center) => center.parentCostCenterId);
