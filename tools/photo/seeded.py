# SPDX-License-Identifier: GPL-3.0-or-later
"""What makes a training script end where it did for the model committed: every random
source seeded alike and the same two threads, as on the machine the models were made on.
Development only."""
import random

import numpy as np
import torch


def seeded(seed):
    """Seeds Python's, NumPy's and Torch's random numbers, fixes Torch's threads, and gives
    the generator the script draws from."""
    random.seed(seed)
    np.random.seed(seed)
    torch.manual_seed(seed)
    torch.set_num_threads(2)
    return np.random.default_rng(seed)
